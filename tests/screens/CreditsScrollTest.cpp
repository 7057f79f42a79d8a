// The credits list: it rolls up at 1.5 units a second and stops at 55; it never leaves 0..55;
// its speed is kept within ±50 and eases back to 1.5 as v + (1.5 - v) × t; a finger drags it
// and a release after a drag flings it at the last step over the drag's moving time, while a
// tap only resets the speed.

#include "screens/CreditsScroll.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "ui/TouchTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A touch area with the credits scroll on it and 70 lines inside, plus a finger that is pressed,
// moved and released one frame at a time.
class CreditsScrollTest : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        TouchItem* area = MakeItem("Scroll", {0, 0, 0}, nullptr, 12.0f);
        // The lines hang under a container of their own, so switching that canvas off leaves the
        // touch area and its scroll component active.
        auto* lines = engine::GameObject::Create("Lines", area->transform());
        list = engine::GameObject::Create("List", lines->transform())->transform();
        // The lines stand one unit apart: line i is half a unit plus i below the list's origin.
        for (int i = 0; i < 70; ++i)
            engine::GameObject::Create("Line" + std::to_string(i), list)
                ->transform()
                ->SetLocalPosition({0, -0.5f - i, 0});
        scroll = area->gameObject()->AddComponent<CreditsScroll>();
        scroll->listContainerTransform = list;
        scroll->canvas = lines;
        // The band is what decides which lines are drawn: those from 0.5 down to -5.
        scroll->bandTop = 0.5f;
        scroll->bandBottom = -5.0f;
        Step();
    }
    float Y() const { return list->localPosition().y; }
    // Moves the finger from its last place by dy world units in one frame.
    void MoveFinger(float dy, float dt = 1.0f / 60.0f) {
        // The finger's place is kept in world units and turned into screen pixels for each touch,
        // so the steps in the tests compare directly with the list's movement.
        finger.y += dy;
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, WorldToScreen(finger));
        Step(1, dt);
    }
    // Each press starts from the same place, whatever the drag before it did to the finger.
    void Down() {
        finger = {0, -2};
        Press(finger);
    }
    // The release's frame takes no time, so the speed it leaves is read before any easing.
    void Up() {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, WorldToScreen(finger));
        Step(1, 0.0f);
    }

    engine::Transform* list = nullptr;
    CreditsScroll* scroll = nullptr;
    engine::Vector2 finger;
};

// Only a place outside the range resets the speed and the time. Exactly 0 and exactly 55 count as
// inside, while 55.01 is already past the end.
TEST_F(CreditsScrollTest, ThePlaceIsPinnedWithin0And55AndPinningResetsTheSpeed) {
    struct Case {
        const char* name;
        float y;
        float expected;
        bool resets;
    } cases[] = {{"below the top", -3, 0, true}, {"at the top", 0, 0, false},
                 {"inside", 20, 20, false},      {"at the end", 55, 55, false},
                 {"past the end", 70, 55, true}, {"just past", 55.01f, 55, true}};
    for (const Case& c : cases) {
        // Set anew for each case to values a reset would change, so keeping and resetting can be
        // told apart.
        scroll->SetVelocity(-30);
        scroll->deltaTime = 0.4f;
        scroll->SetPositionY(c.y);
        EXPECT_FLOAT_EQ(Y(), c.expected) << c.name;
        EXPECT_FLOAT_EQ(scroll->Velocity(), c.resets ? 1.5f : -30.0f) << c.name;
        EXPECT_FLOAT_EQ(scroll->deltaTime, c.resets ? 0.0f : 0.4f) << c.name;
    }
}

TEST_F(CreditsScrollTest, TheSpeedIsKeptWithin50EitherWay) {
    struct Case {
        float set, expected;
    } cases[] = {{80, 50}, {-80, -50}, {50, 50}, {-12.5f, -12.5f}, {1000, 50}};
    for (const Case& c : cases) {
        scroll->SetVelocity(c.set);
        EXPECT_FLOAT_EQ(scroll->Velocity(), c.expected) << "set " << c.set;
    }
}

TEST_F(CreditsScrollTest, ItRollsUpAt1Point5AndStopsAt55) {
    scroll->SetEnable(true);
    EXPECT_FLOAT_EQ(Y(), 0) << "turning it on puts the list at the top";
    // 10 seconds at 1.5 give 15; the next 40 would lead to 75, so the list is pinned at 55 and its
    // speed is the resting one.
    Advance(10);
    EXPECT_NEAR(Y(), 15, 0.05f);
    Advance(40);
    EXPECT_FLOAT_EQ(Y(), 55);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 1.5f);
    scroll->SetEnable(false);
    // Placing the list by hand still works while it is off; only the rolling stops.
    scroll->SetPositionY(10);
    Advance(2);
    EXPECT_FLOAT_EQ(Y(), 10) << "off, it stands still";
}

TEST_F(CreditsScrollTest, AFlungSpeedEasesBackTowards1Point5EachFrame) {
    scroll->SetEnable(true);
    scroll->SetPositionY(10);
    scroll->SetVelocity(40);
    float v = 40;
    float y = 10;
    for (float t : {1 / 60.0f, 1 / 30.0f, 0.1f, 0.25f}) {
        Step(1, t);
        // The speed is eased first and the list then moves by the new speed. In the first frame 40
        // becomes about 39.36, which takes the list from 10 to about 10.66; the other order would
        // give 10.67.
        v = v + (1.5f - v) * t;
        y += v * t;
        EXPECT_NEAR(scroll->Velocity(), v, 1e-3f) << "frame time " << t;
        EXPECT_NEAR(Y(), y, 1e-3f) << "frame time " << t;
    }
}

TEST_F(CreditsScrollTest, AReleaseAfterADragFlingsAndATapOnlyResetsTheSpeed) {
    // A fling's speed is the last step over the whole moving time, not over one frame: twelve
    // steps of 0.05 take 0.2 s and give 0.25. Three such steps would give 1, but so short a drag
    // counts as a tap and leaves 1.5.
    struct Case {
        const char* name;
        std::vector<float> steps; // the finger's move each frame, up positive
        float expected;
    } cases[] = {
        {"a fling up at 80 units a second is kept at 50", {80.0f / 60}, 50},
        {"a fling down at 80 units a second is kept at -50", {-80.0f / 60}, -50},
        {"a slow drag: the last step over the whole moving time", std::vector<float>(12, 0.05f),
         0.05f / 0.2f},
        {"a drag down of half a second", std::vector<float>(30, -0.1f), -0.1f / 0.5f},
        {"a tap", {}, 1.5f},
        {"a short small drag is a tap", {0.05f, 0.05f, 0.05f}, 1.5f},
    };
    for (const Case& c : cases) {
        // Switching on puts the list back at the top, so the place is set after it. At 20 no drag
        // in the table reaches 0 or 55, and the speed of 7 makes the press's reset visible.
        scroll->SetEnable(true);
        scroll->SetPositionY(20);
        scroll->SetVelocity(7);
        Down();
        EXPECT_TRUE(scroll->isScrollAreaPressed) << c.name;
        EXPECT_FLOAT_EQ(scroll->Velocity(), 1.5f) << c.name << ": a press resets the speed";
        const float before = Y();
        float moved = 0;
        for (float dy : c.steps) {
            MoveFinger(dy);
            moved += dy;
        }
        EXPECT_NEAR(Y(), before + moved, 1e-3f) << c.name << ": the list follows the finger";
        Up();
        EXPECT_FALSE(scroll->isScrollAreaPressed) << c.name;
        EXPECT_NEAR(scroll->Velocity(), c.expected, 1e-3f) << c.name;
        // Another frame without time parts this release from the next case's press and does not
        // move the list.
        Step(1, 0.0f);
    }
}

TEST_F(CreditsScrollTest, WithoutTouchesTheHeldMouseDragsAndFlingsTheList) {
    // With this off the held mouse gives no touch, so the scroll has to read the mouse itself; the
    // touch count of 0 below confirms it.
    engine::Input::SetMouseAsTouch(false);
    scroll->SetEnable(true);
    scroll->SetPositionY(20);
    engine::Vector2 mouse{0, -2};
    engine::Input::InjectMouseButton(0, true, WorldToScreen(mouse));
    Step();
    ASSERT_TRUE(scroll->isScrollAreaPressed) << "the mouse pressed the list";
    ASSERT_EQ(engine::Input::touchCount(), 0);
    const float before = Y();
    for (int i = 0; i < 3; ++i) {
        mouse.y += 0.5f;
        engine::Input::InjectMouseMove(WorldToScreen(mouse));
        Step();
    }
    EXPECT_NEAR(Y(), before + 1.5f, 1e-3f) << "the list follows the held mouse";
    engine::Input::InjectMouseButton(0, false, WorldToScreen(mouse));
    Step(1, 0.0f);
    EXPECT_FALSE(scroll->isScrollAreaPressed);
    // The last step of 0.5 over three frames, 0.05 s, gives a speed of 10.
    EXPECT_NEAR(scroll->Velocity(), 0.5f / (3.0f / 60), 1e-2f) << "the last step over the moving time";
    // The setting belongs to the input as a whole, so it is turned back on for the tests that
    // follow.
    engine::Input::SetMouseAsTouch(true);
}

TEST_F(CreditsScrollTest, OnlyTheLinesInsideTheBandAreDrawnAndSwitchingOffResetsTheSpeed) {
    scroll->SetEnable(true);
    scroll->SetPositionY(10);
    for (int i = 0; i < list->childCount(); ++i) {
        const float y = 10 - 0.5f - i;
        EXPECT_EQ(list->GetChild(i)->gameObject()->activeSelf(), y <= 0.5f && y >= -5.0f) << "line " << i;
    }
    // Values unlike the resting ones, so that the reset by ActiveList shows.
    scroll->SetVelocity(-20);
    scroll->deltaTime = 0.3f;
    scroll->ActiveList(false);
    EXPECT_FALSE(scroll->canvas->activeSelf());
    EXPECT_FLOAT_EQ(scroll->Velocity(), 1.5f);
    EXPECT_FLOAT_EQ(scroll->deltaTime, 0);
    scroll->ActiveList(true);
    EXPECT_TRUE(scroll->canvas->activeSelf());
}

TEST_F(CreditsScrollTest, AListWithoutItsTouchItemIsReported) {
    // The object has no touch item, and the warning is looked for after the component's first
    // frame.
    auto* go = engine::GameObject::Create("Bare");
    go->AddComponent<CreditsScroll>();
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "ScrollArea is missing"));
}

} // namespace
