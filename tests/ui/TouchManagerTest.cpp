/*
 * Tests the dispatcher that turns raw input into presses on items: which collider a touch hits,
 * who holds the press, when a long press fires and how fingers and the mouse are told apart.
 * Touches are injected into engine::Input and take effect when a frame is stepped, after which
 * journals or counters on the items are checked. Several tests inject touches by hand instead of
 * using Press, to put several fingers in one frame or to choose the frame length. The dispatcher
 * is reached through TouchManager::Instance(), so its switches apply to all items at once.
 */
#include "ui/TouchManager.h"

#include "TouchTestScene.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "ui/TouchCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector2;

namespace {

class TouchManagerTest : public touch_test::TouchScene {
protected:
    // Counts the long-press events of an item.
    struct LongPress {
        std::vector<float> progress;
        int fired = 0, clicks = 0, ups = 0, releases = 0;
    };
    // The handlers write to lp by reference, so it must stay in scope for as long as touches are
    // fed to the item.
    void Watch(TouchItem* item, LongPress& lp) {
        item->OnForceTouchUpdate.Add([&lp](float k) { lp.progress.push_back(k); });
        item->OnForceTouch.Add([&lp] { ++lp.fired; });
        item->OnClick.Add([&lp] { ++lp.clicks; });
        item->OnUp.Add([&lp] { ++lp.ups; });
        item->OnRelease.Add([&lp] { ++lp.releases; });
    }
};

// A smaller z is nearer the camera. A mask of 0 is a marker that the test replaces with
// Everything, not a mask that hides all layers.
struct HitCase {
    const char* name;
    float nearZ, farZ;
    const char* nearLayer;
    uint32_t cameraMask; // 0: everything
    const char* expected;
};
// In the last row the mask holds only layer 0, so the nearer item on Popup is passed over and the
// tap goes on to the far one on Default.
const HitCase kHitCases[] = {
    {"the item nearer the camera", -1, 0, "Default", 0, "Near"},
    {"nearer regardless of creation order", 0, 1, "Default", 0, "Near"},
    {"an item outside the camera's mask is skipped", -1, 0, "Popup", 1u << 0, "Far"},
};

TEST_F(TouchManagerTest, ATapLandsOnTheNearestItemInTheMask) {
    for (const auto& c : kHitCases) {
        // The camera is shared by all rows, so the mask is set again for each of them.
        camera->AssignRaycastLayerMask(c.cameraMask ? c.cameraMask : engine::LayerMask::Everything);
        TouchItem* farItem = MakeItem("Far", {0, 0, c.farZ});
        TouchItem* nearItem = MakeItem("Near", {0, 0, c.nearZ}, nullptr, 1.0f, c.nearLayer);
        std::string clicked = "nothing";
        farItem->OnClick.Add([&] { clicked = "Far"; });
        nearItem->OnClick.Add([&] { clicked = "Near"; });
        Step(2);
        Tap({0, 0});
        EXPECT_EQ(clicked, c.expected) << c.name;
        engine::Destroy(farItem->gameObject());
        engine::Destroy(nearItem->gameObject());
        Step();
    }
}

TEST_F(TouchManagerTest, TheDeeperCameraIsAskedFirstAndABareColliderBlocksWhatIsBehind) {
    auto* popupCameraObject = engine::GameObject::Create("PopupCamera");
    popupCameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto* popupCamera = popupCameraObject->AddComponent<engine::Camera>();
    popupCamera->depth = 5;
    popupCamera->cullingMask = engine::LayerMask::GetMask({"Popup"});
    popupCameraObject->AddComponent<TouchCamera>();
    // With separate masks, each collider is seen by just one of the two cameras, so the order of
    // the cameras decides the result.
    TestCamera()->cullingMask = engine::LayerMask::GetMask({"Default"});

    // At z -5 the board is 5 units from a camera at z -10, while the blocker at z 0 is 10 units
    // away. Choosing by distance alone would give the tap to the board.
    TouchItem* board = MakeItem("Board", {0, 0, -5});
    int boardClicks = 0;
    board->OnClick.Add([&] { ++boardClicks; });
    // The popup's blocker sits farther from the camera than the board, yet its camera goes first.
    auto* blocker = engine::GameObject::Create("Blocker");
    blocker->SetLayer(engine::LayerMask::NameToLayer("Popup"));
    // The blocker has a collider but no TouchItem: it receives no press itself and still ends the
    // search.
    blocker->AddComponent<engine::BoxCollider>()->size = {10, 10, 0.1f};
    int anyPress = 0;
    TouchManager::Instance()->OnAnyPress.Add([&] { ++anyPress; });
    Step(2);
    Tap({0, 0});
    EXPECT_EQ(boardClicks, 0) << "the blocker stops the tap";
    EXPECT_EQ(anyPress, 1) << "a tap on nothing still counts as a press";
    // The counter-check: with the blocker gone, the same tap reaches the board, so nothing else
    // was stopping it.
    blocker->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(boardClicks, 1);
}

TEST_F(TouchManagerTest, ALongPressRaisesProgressThenFiresOnceAndNoClickFollows) {
    TouchItem* cell = MakeItem("Cell", {0, 0, 0});
    LongPress lp;
    Watch(cell, lp);
    Step(2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, WorldToScreen({0, 0}));
    Step(1, 0.15f); // the frame of the press counts: 0.15 s
    Step(1, 0.15f); // exactly 0.3 s is not past the start
    EXPECT_TRUE(lp.progress.empty());
    Step(1, 0.15f); // 0.45 s
    ASSERT_EQ(lp.progress.size(), 1u);
    // Progress is the held time divided by the 0.7 s a long press takes, not the share of the
    // stretch after 0.3 s. The first value reported is therefore about 0.64 and not near 0.
    EXPECT_NEAR(lp.progress[0], 0.45f / 0.7f, 1e-5f);
    // The two frames reach 0.60 s, a progress of about 0.86, and then 0.75 s, which would give
    // 1.07 without the clamp.
    Step(2, 0.15f); // 0.75 s: clamped to the end
    EXPECT_EQ(lp.fired, 1);
    EXPECT_FLOAT_EQ(lp.progress.back(), 1.0f);
    EXPECT_EQ(lp.ups, 1) << "the press ends with the long press";
    // The finger is still down here, so this release comes from the long press itself.
    EXPECT_EQ(lp.releases, 1);
    // The skip flag must be cleared too, or the tap at the end of the test would lose its click.
    EXPECT_FALSE(cell->isPressed || cell->IsPress || cell->skipClick);
    Step(3);
    Release({0, 0});
    EXPECT_EQ(lp.clicks, 0);
    EXPECT_EQ(lp.releases, 1) << "the lift after a long press reaches no item";
    Tap({0, 0});
    EXPECT_EQ(lp.clicks, 1) << "the item is pressable again";
}

TEST_F(TouchManagerTest, ALongPressCompletesWhileTheGameIsPaused) {
    TouchItem* cell = MakeItem("Cell", {0, 0, 0});
    LongPress lp;
    Watch(cell, lp);
    Step(2);
    // Paused only after the first two frames, so the item starts up in running time.
    engine::Time::SetTimeScale(0);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, WorldToScreen({0, 0}));
    Step(10, 0.2f); // each paused frame counts at most 1/15 s: 10 frames make 0.667 s
    EXPECT_EQ(lp.fired, 0);
    // The eleventh frame makes 11/15 = 0.733 s, past the 0.7 s needed.
    Step(1, 0.2f);
    EXPECT_EQ(lp.fired, 1);
}

TEST_F(TouchManagerTest, SlidingOffOrLiftingBeforeTheEndStopsTheLongPress) {
    TouchItem* cell = MakeItem("Cell", {0, 0, 0});
    LongPress lp;
    Watch(cell, lp);
    Step(2);
    Press({0, 0});
    // Half a second is past the 0.3 s start but short of 0.7 s, so progress is shown and nothing
    // fires.
    Advance(0.5f);
    Hold({3, 3});
    // If the time still ran after the slide, it would be well past 0.7 s by now.
    Advance(0.5f);
    Release({3, 3});
    EXPECT_EQ(lp.fired, 0);
    EXPECT_EQ(lp.clicks, 0) << "a press that showed progress gives no click";
    size_t before = lp.progress.size();
    Press({0, 0});
    // 0.2 s alone is below the 0.3 s start. Any time carried over from the first press would add a
    // progress entry here.
    Advance(0.2f);
    Release({0, 0});
    EXPECT_EQ(lp.progress.size(), before) << "a new press starts from zero";
    EXPECT_EQ(lp.clicks, 1) << "a long press given up does not swallow the next click";
}

TEST_F(TouchManagerTest, ASecondFingerTakesOverTheHeldItem) {
    // The clicks are those of the panel held by the first finger; the last field names the item
    // held once the second finger is down.
    struct Case {
        const char* name;
        Vector2 secondFinger;
        int heldClicks;
        const char* nowHeld;
    };
    // A second finger on the panel or on its child lets the panel finish with a click. One on an
    // unrelated item takes the press away, and the panel gets no click.
    const Case cases[] = {
        {"on the held item itself", {0, 0}, 1, "Panel"},
        {"on a descendant item", {1, 1}, 1, "Child"},
        {"elsewhere", {-3, -3}, 0, "Other"},
    };
    for (const auto& c : cases) {
        // The panel spans -2 to 2, so (1, 1) lies on it with the child in front, while (-3, -3) is
        // outside it.
        TouchItem* panel = MakeItem("Panel", {0, 0, 0}, nullptr, 4.0f);
        MakeItem("Child", {1, 1, -1}, panel->transform());
        TouchItem* other = MakeItem("Other", {-3, -3, 0});
        int panelClicks = 0;
        panel->OnClick.Add([&] { ++panelClicks; });
        Step(2);
        Press({0, 0}, nullptr, 0);
        Press(c.secondFinger, nullptr, 1);
        TouchItem* held = TouchManager::Instance()->PressedUIItem();
        EXPECT_EQ(held ? held->gameObject()->name() : "none", c.nowHeld) << c.name;
        Release({0, 0}, nullptr, 0);
        Release(c.secondFinger, nullptr, 1);
        EXPECT_EQ(panelClicks, c.heldClicks) << c.name;
        engine::Destroy(panel->gameObject());
        engine::Destroy(other->gameObject());
        Step();
    }
}

TEST_F(TouchManagerTest, TurningInputOffEndsTheHeldPressWithoutAClick) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    Record(button);
    Step(2);
    Press({0, 0});
    Take();
    TouchManager::Instance()->SetInputEnabled(false);
    // No frame is stepped after the switch, so the press is ended inside the call.
    EXPECT_EQ(Join(Take()), "Button.OnUp Button.OnUpUIItem Button.OnRelease Button.OnReleaseUIItem "
                            "Button.OnReleaseInfo");
    TouchManager::Instance()->SetInputEnabled(true);
    // The finger never left the screen. Turning input on again must not treat it as a new press.
    Hold({0, 0});
    Release({0, 0});
    EXPECT_TRUE(Take().empty()) << "only a new touch presses again";
    Tap({0, 0});
    // A full tap on a recorded item gives ten events: three for the press and seven for the lift.
    EXPECT_EQ(Take().size(), 10u);
}

TEST_F(TouchManagerTest, MultiTouchLetsEachFingerClickItsOwnItem) {
    TouchManager::Instance()->SetUseMultiTouch(true);
    std::vector<int> clicks(6, 0);
    std::vector<TouchItem*> items;
    for (int i = 0; i < 6; ++i) {
        // Items one unit wide stand 1.2 apart, from x -3 to 3, so each finger covers exactly one
        // of them.
        items.push_back(MakeItem("Key" + std::to_string(i), {-3.0f + 1.2f * i, 0, 0}));
        items.back()->OnClick.Add([&clicks, i] { ++clicks[i]; });
    }
    Step(2);
    // All six touches begin in the same frame; the sixth finds the five places taken, and its item
    // gets no click.
    for (int i = 0; i < 6; ++i)
        engine::Input::InjectTouch(i, engine::TouchPhase::Began, WorldToScreen({-3.0f + 1.2f * i, 0}));
    Step();
    for (int i = 0; i < 6; ++i)
        engine::Input::InjectTouch(i, engine::TouchPhase::Ended, WorldToScreen({-3.0f + 1.2f * i, 0}));
    Step();
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1, 1, 1, 0})) << "only the first five fingers count";

    // One finger lifts while another holds on.
    Press({-3, 0}, nullptr, 0);
    Press({-1.8f, 0}, nullptr, 1);
    Release({-3, 0}, nullptr, 0);
    EXPECT_EQ(clicks[0], 2);
    // Lifting the first finger must end only its own press.
    EXPECT_TRUE(items[1]->isPressed);
    Release({-1.8f, 0}, nullptr, 1);
    EXPECT_EQ(clicks[1], 2);
}

TEST_F(TouchManagerTest, AnItemOnALayerNoCameraCoversLogsAndHasNoCamera) {
    // Narrowed before the item is made, so no camera covers the Tutorial layer when the item looks
    // for one.
    TestCamera()->cullingMask = engine::LayerMask::GetMask({"Default"});
    TouchItem* item = MakeItem("Hint", {0, 0, 0}, nullptr, 1.0f, "Tutorial");
    EXPECT_EQ(item->UICamera(), nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Unable to find UI camera for Hint"));
}

TEST_F(TouchManagerTest, TheMousePointerPressesAsItsOwnFingerAndHovers) {
    // Turns off the handling of the mouse as a touch, so that the pointer goes through its own
    // path with its own finger id.
    engine::Input::SetMouseAsTouch(false);
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    TouchItem* other = MakeItem("Other", {3, 3, 0});
    // Hover events are switched on for each item.
    button->isHoverEnabled = other->isHoverEnabled = true;
    Record(button);
    Record(other);
    int finger = -1;
    button->OnDownInfo.Add([&](TouchInfo t) { finger = t.fingerId; });
    Step(2);
    engine::Input::InjectMouseMove(WorldToScreen({0, 0}));
    Step();
    EXPECT_EQ(Join(Take()), "Button.OnHoverOver");
    engine::Input::InjectMouseMove(WorldToScreen({3, 3}));
    Step();
    // Both events come in one frame, and the newly entered item is told before the old one is
    // left.
    EXPECT_EQ(Join(Take()), "Other.OnHoverOver Button.OnHoverOut");
    engine::Input::InjectMouseMove(WorldToScreen({0, 0}));
    Step();
    // Drops the hover events of the move back, which were already checked above.
    Take();
    engine::Input::InjectMouseButton(0, true, WorldToScreen({0, 0}));
    Step();
    engine::Input::InjectMouseButton(0, false, WorldToScreen({0, 0}));
    Step();
    EXPECT_EQ(finger, MOUSE_POINTER_FINGER_ID);
    auto events = Take();
    // Looks only for the click, so other events in the same frames do not matter.
    EXPECT_NE(std::find(events.begin(), events.end(), "Button.OnClick"), events.end()) << Join(events);
    // The setting belongs to engine::Input and not to this scene, so it is put back by hand.
    engine::Input::SetMouseAsTouch(true);
}

TEST_F(TouchManagerTest, ASecondDispatcherHandsOverItsCameraAndGoes) {
    TouchManager* first = TouchManager::Instance();
    auto* camObject = engine::GameObject::Create("MenuCamera");
    camObject->AddComponent<engine::Camera>();
    // Created inactive, so that uiCamera is set before the second dispatcher wakes up and finds
    // the first.
    auto* go = engine::GameObject::Create("SceneDispatcher", nullptr, false);
    auto* second = go->AddComponent<TouchManager>();
    second->uiCamera = camObject->GetComponent<engine::Camera>();
    go->SetActive(true);
    Step();
    EXPECT_EQ(TouchManager::Instance(), first);
    // The test never adds a TouchCamera to this object, so its presence proves the handover.
    EXPECT_NE(camObject->GetComponent<TouchCamera>(), nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "[TouchManager]"));
}

TEST_F(TouchManagerTest, ASwipeStartTakesThePressFromTheRowsAndLeavesItToTheList) {
    TouchItem* list = MakeItem("List", {0, 0, 0}, nullptr, 6.0f);
    list->registerPressFromChildren = true;
    TouchItem* row = MakeItem("Row", {0, 0, -1}, list->transform());
    Record(list);
    Record(row);
    Step(2);
    Press({0, 0});
    Take();
    // The press had reached both the row and the list. The row now gets its up at once and loses
    // its click, while the list stays pressed and completes as usual at the lift.
    TouchManager::Instance()->OverrideClearAllChildrenPresses(list);
    EXPECT_EQ(Join(Take()), "Row.OnUp Row.OnUpUIItem");
    EXPECT_TRUE(list->isPressed);
    Release({0, 0});
    EXPECT_EQ(Join(Take()), "Row.OnRelease Row.OnReleaseUIItem Row.OnReleaseInfo List.OnUp List.OnUpUIItem "
                            "List.OnClick List.OnClickUIItem List.OnRelease List.OnReleaseUIItem "
                            "List.OnReleaseInfo");
}

TEST_F(TouchManagerTest, TheScrollWheelIsReportedOnlyWhenItTurns) {
    std::vector<float> turns;
    TouchManager::Instance()->OnScrollWheelChange.Add([&](float v) { turns.push_back(v); });
    Step(2);
    engine::Input::InjectScroll(-1.5f);
    // The wheel turns in the first of these frames only; the two still ones must not add a zero.
    Step(3);
    EXPECT_EQ(turns, (std::vector<float>{-1.5f}));
}

TEST_F(TouchManagerTest, ATouchCameraWithoutACameraLogsAndStaysOut) {
    auto* go = engine::GameObject::Create("NotACamera");
    auto* touchCamera = go->AddComponent<TouchCamera>();
    EXPECT_FALSE(touchCamera->enabled());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "[TouchCamera] No camera on NotACamera"));
    // Only the scene's own camera is counted.
    EXPECT_EQ(TouchManager::AllCameras().size(), 1u);
}

} // namespace
