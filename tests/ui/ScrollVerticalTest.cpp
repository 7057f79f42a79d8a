/*
 * Drives a vertical scroll area with simulated touches, the mouse wheel and direct calls, and
 * reads the result from the height of its row container. Make builds the area and must come first
 * in each test, because the scroll pointer is null until then. The offset starts at 5.5 and grows
 * as the rows move up, and the tests check its two limits, the velocity and the counted time.
 */
#include "ui/ScrollVertical.h"

#include "TouchTestScene.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

class ScrollVerticalTest : public touch_test::TouchScene {
protected:
    // A scroll area of 6 x 10 units at the origin with its container, filled with count rows
    // one unit apart.
    void Make(int count) {
        // Created inactive, so that the collider, the touch item and the container are in place
        // before the scroller becomes active. Initialize follows after one frame, when the rows
        // exist.
        auto* go = engine::GameObject::Create("Scroll", nullptr, false);
        go->AddComponent<engine::BoxCollider>()->size = {6, 10, 0.1f};
        go->AddComponent<TouchItem>();
        auto* rows = engine::GameObject::Create("Rows", go->transform());
        scroll = go->AddComponent<ScrollVertical>();
        scroll->containerPosition = rows->transform();
        go->SetActive(true);
        Step();
        std::vector<engine::Transform*> items;
        for (int i = 0; i < count; ++i) {
            auto* row = engine::GameObject::Create("Row" + std::to_string(i), rows->transform());
            row->transform()->SetLocalPosition({0, -static_cast<float>(i), 0});
            items.push_back(row->transform());
        }
        scroll->Initialize(items, -1);
    }
    float Offset() const { return scroll->containerPosition->localPosition().y; }

    ScrollVertical* scroll = nullptr;
};

TEST_F(ScrollVerticalTest, SevenRowsOrFewerTakeNoTouches) {
    struct Case {
        int rows;
        bool takesTouches;
        float end;
    };
    // The end offset is the number of rows less 1.5: 3 gives 1.5 and 20 gives 18.5. Eight rows are
    // the first whose end, 6.5, lies beyond the start at 5.5.
    for (Case c : {Case{3, false, 1.5f}, Case{7, false, 5.5f}, Case{8, true, 6.5f}, Case{20, true, 18.5f}}) {
        Make(c.rows);
        EXPECT_EQ(scroll->currentCollider->enabled(), c.takesTouches) << c.rows << " rows";
        EXPECT_FLOAT_EQ(scroll->end_position_y, c.end) << c.rows << " rows";
        Press({0, 0});
        EXPECT_EQ(scroll->isScrollAreaPressed, c.takesTouches) << c.rows << " rows";
        Hold({0, 2});
        Hold({0, 2});
        Release({0, 2});
        // The finger goes up by 2, from 5.5 to 7.5. Twenty rows allow that, eight stop at their
        // end of 6.5, and areas that take no touches stay at 5.5 even where the end lies lower.
        EXPECT_FLOAT_EQ(Offset(), c.takesTouches ? std::min(7.5f, c.end) : 5.5f) << c.rows << " rows";
        // The next turn builds its area in the same place, so this one has to be gone first.
        engine::Destroy(scroll->gameObject());
        Step();
    }
}

TEST_F(ScrollVerticalTest, TheRowsFollowTheFingerAndStopAtEitherOffsetWithoutVelocity) {
    Make(20);
    EXPECT_EQ(Offset(), 5.5f);
    struct Case {
        const char* name;
        float to;
        float offset;
    };
    float finger = 0;
    Press({0, finger});
    // Each step starts from the offset the last one left: 5.5 + 3 = 8.5; then 7 down would be 1.5
    // and stops at 5.5; 8 up gives 13.5; 5 down gives 8.5. What a limit cuts off is not made up
    // for when the finger turns back.
    for (Case c : {Case{"up by three", 3, 8.5f}, Case{"down past the top", -4, 5.5f},
                   Case{"up by eight", 4, 13.5f}, Case{"back down by five", -1, 8.5f}}) {
        Hold({0, c.to});
        Hold({0, c.to});
        EXPECT_FLOAT_EQ(Offset(), c.offset) << c.name;
        finger = c.to;
    }
    scroll->SetVelocity(30);
    // Far beyond the end of 18.5, so the clamp must act; the velocity set just before shows that
    // it is cleared.
    scroll->SetPositionY(100);
    EXPECT_EQ(Offset(), scroll->end_position_y);
    EXPECT_EQ(scroll->Velocity(), 0) << "a clamp zeroes the velocity";
    EXPECT_EQ(scroll->deltaTime, 0);
    scroll->SetVelocity(-30);
    scroll->SetPositionY(-100);
    EXPECT_EQ(Offset(), scroll->start_position_y);
    EXPECT_EQ(scroll->Velocity(), 0);
    Release({0, finger});
}

TEST_F(ScrollVerticalTest, AFingerRestingOnTheAreaMovesNothingAndCountsNoTime) {
    Make(20);
    Press({0, 0});
    Hold({0, 1});
    // Taken after the finger has really moved, so the ten frames at the same point are compared
    // with a drag in progress.
    const float moved = Offset();
    const float counted = scroll->deltaTime;
    for (int i = 0; i < 10; ++i)
        Hold({0, 1});
    EXPECT_EQ(Offset(), moved);
    EXPECT_EQ(scroll->deltaTime, counted);
    Release({0, 1});
}

TEST_F(ScrollVerticalTest, AfterInitializeAReleasedScrollerStaysWhereItWasReleased) {
    Make(20);
    Press({0, 0});
    Hold({0, 1});
    Hold({0, 2});
    Release({0, 2});
    EXPECT_NE(scroll->Velocity(), 0) << "the flick was measured";
    const float released = Offset();
    // The velocity is not zero, yet a second later the rows have not moved: after Initialize with
    // rows, a measured velocity alone does not make them coast.
    Advance(1);
    EXPECT_EQ(Offset(), released);
}

TEST_F(ScrollVerticalTest, BeforeInitializeAFlickCoastsAndSlowsDown) {
    // Make still calls Initialize, with an empty list. The test then turns on the kinetic mode
    // itself and sets a distant end, so that no limit stops the movement early.
    Make(0);
    scroll->isKinetic = true;
    scroll->end_position_y = 50;
    scroll->SetVelocity(80);
    EXPECT_EQ(scroll->Velocity(), ScrollVertical::VELOCITY_MAX);
    Step();
    const float first = Offset();
    Advance(1);
    EXPECT_GT(Offset(), first);
    EXPECT_LT(scroll->Velocity(), ScrollVertical::VELOCITY_MAX * 0.5f);
}

TEST_F(ScrollVerticalTest, TheMouseWheelOverTheAreaMovesTheRows) {
    Make(20);
    engine::Input::InjectMouseMove(WorldToScreen({0, 0}));
    engine::Input::InjectScroll(-0.1f);
    Step();
    // A wheel step of -0.1 moves the rows up by one unit. The area is 6 wide around the origin, so
    // x = 4 below lies outside it and the same step must change nothing.
    EXPECT_FLOAT_EQ(Offset(), 5.5f + 1);
    engine::Input::InjectMouseMove(WorldToScreen({4, 0}));
    engine::Input::InjectScroll(-0.1f);
    Step();
    EXPECT_FLOAT_EQ(Offset(), 5.5f + 1) << "the wheel outside the area";
}

} // namespace
