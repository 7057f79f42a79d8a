/*
 * Checks the events and state of a single TouchItem, or of a parent and child pair, over the life
 * of a press. Most tests inject a finger and let the dispatcher reach the item; a few call Press,
 * ForceTouchUpdate and Release on the item directly to isolate its own rules. Record writes the
 * events as "<object>.<event>", and the expected strings fix their exact order. The table-driven
 * tests build and destroy their items for each row, so no press state carries over.
 */
#include "ui/TouchItem.h"

#include "TouchTestScene.h"
#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "text/Text.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;

namespace {

class TouchItemTest : public touch_test::TouchScene {};

// The bar separates the three events of the press from the seven of the lift, ten in all.
const std::string kTapOnItem =
    "Button.OnDown Button.OnDownInfo Button.OnDownUIItem | Button.OnUp Button.OnUpUIItem "
    "Button.OnClick Button.OnClickUIItem Button.OnRelease Button.OnReleaseUIItem "
    "Button.OnReleaseInfo";

// The press and release strings hold the joined journal after the finger goes down and after it
// lifts.
struct ParentCase {
    const char* name;
    bool registerPressFromChildren;
    const char* press;
    const char* release;
};

// In both rows the child's events come before the panel's, and the panel gets the release events.
// The flag decides whether it also gets down, up and click.
const ParentCase kParentCases[] = {
    {"parent ignores presses from children", false, "Child.OnDown Child.OnDownInfo Child.OnDownUIItem",
     "Child.OnUp Child.OnUpUIItem Child.OnClick Child.OnClickUIItem Child.OnRelease Child.OnReleaseUIItem "
     "Child.OnReleaseInfo Panel.OnRelease Panel.OnReleaseUIItem Panel.OnReleaseInfo"},
    {"parent registers presses from children", true,
     "Child.OnDown Child.OnDownInfo Child.OnDownUIItem Panel.OnDown Panel.OnDownInfo Panel.OnDownUIItem",
     "Child.OnUp Child.OnUpUIItem Child.OnClick Child.OnClickUIItem Child.OnRelease Child.OnReleaseUIItem "
     "Child.OnReleaseInfo Panel.OnUp Panel.OnUpUIItem Panel.OnClick Panel.OnClickUIItem Panel.OnRelease "
     "Panel.OnReleaseUIItem Panel.OnReleaseInfo"},
};

TEST_F(TouchItemTest, TapRaisesPressThenUpClickAndReleaseInOrder) {
    TouchItem* button = MakeItem("Button", {1, 1, 0});
    Record(button);
    Step(2);
    Press({1, 1});
    std::string pressed = Join(Take());
    // Both flags rise and fall together in a plain tap; they are checked separately because
    // IsPress also outlasts a finger sliding off.
    EXPECT_TRUE(button->isPressed && button->IsPress);
    Release({1, 1});
    EXPECT_EQ(pressed + " | " + Join(Take()), kTapOnItem);
    EXPECT_FALSE(button->isPressed || button->IsPress);
}

TEST_F(TouchItemTest, ChildTapReachesItsParentAsTheParentAsks) {
    for (const auto& c : kParentCases) {
        TouchItem* panel = MakeItem("Panel", {0, 0, 0}, nullptr, 4.0f);
        panel->registerPressFromChildren = c.registerPressFromChildren;
        // At z -1 the child lies in front of the larger panel, so a tap at the origin hits the
        // child and reaches the panel only through it.
        TouchItem* child = MakeItem("Child", {0, 0, -1}, panel->transform());
        Record(panel);
        Record(child);
        Step(2);
        Press({0, 0});
        EXPECT_EQ(Join(Take()), c.press) << c.name;
        Release({0, 0});
        EXPECT_EQ(Join(Take()), c.release) << c.name;
        engine::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(TouchItemTest, PressOnAPressedItemReturnsFalseAndRaisesNothing) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    Record(button);
    Step();
    EXPECT_TRUE(button->Press(TouchInfo{}));
    // Drops the events of the first press, so the check below sees only the refused one.
    Take();
    EXPECT_FALSE(button->Press(TouchInfo{}));
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchItemTest, SlidingOffRaisesUpAtOnceAndTheLiftOnlyReleases) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    Record(button);
    Step(2);
    Press({0, 0});
    Take();
    // Leaving the item ends the look of the press at once, so OnUp is not repeated at the lift.
    // The click is lost for good, even if the finger comes back; a TouchButton, by contrast, takes
    // its held look again.
    Hold({3, 3});
    EXPECT_EQ(Join(Take()), "Button.OnUp Button.OnUpUIItem");
    EXPECT_TRUE(button->IsPress) << "the press lasts until the lift";
    Hold({0, 0});
    EXPECT_TRUE(Take().empty()) << "sliding back presses nothing";
    Release({0, 0});
    EXPECT_EQ(Join(Take()), "Button.OnRelease Button.OnReleaseUIItem Button.OnReleaseInfo");
}

TEST_F(TouchItemTest, ClickOnceFiresAtTheNextReleaseEvenWithTheClickSkippedAndIsEmptied) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    int once = 0, clicks = 0;
    button->OnClickOnce.Add([&] { ++once; });
    button->OnClick.Add([&] { ++clicks; });
    Step();
    button->Press(TouchInfo{});
    // Any reported long-press progress marks this press so that its release skips OnClick.
    // OnClickOnce fires regardless.
    button->ForceTouchUpdate(0.5f);
    button->Release(TouchInfo{});
    EXPECT_EQ(once, 1);
    EXPECT_EQ(clicks, 0) << "a long-press progress skips the click";
    // The handlers are dropped after firing, which is why the second release below leaves the
    // count at 1.
    EXPECT_FALSE(button->OnClickOnce.HasHandlers());
    button->Press(TouchInfo{});
    button->Release(TouchInfo{});
    EXPECT_EQ(once, 1);
    EXPECT_EQ(clicks, 1) << "the skip lasts one press";
}

// The offset is where the row itself is placed during the press; the finger stays at the origin.
struct MoveCase {
    const char* name;
    Vector2 by;
    bool moved;
};
// The limit of 0.5 is inclusive, ignores the sign and applies to each axis alone: (0.49, 0.49) is
// about 0.69 long and still does not count as moved.
const MoveCase kMoveCases[] = {
    {"still", {0, 0}, false},
    {"0.49 on both axes", {0.49f, 0.49f}, false},
    {"exactly 0.5 on x", {0.5f, 0}, true},
    {"exactly 0.5 on y", {0, -0.5f}, true},
};

TEST_F(TouchItemTest, AnItemCarriedHalfAUnitDuringAPressCountsAsMoved) {
    for (const auto& c : kMoveCases) {
        // At 4 units wide the row stays under the finger after a shift of 0.5, so a slide off
        // cannot interfere.
        TouchItem* row = MakeItem("Row", {0, 0, 0}, nullptr, 4.0f);
        int moves = 0, stops = 0;
        row->OnMove.Add([&](TouchItem*) { ++moves; });
        row->StopMove.Add([&] { ++stops; });
        Step(2);
        Press({0, 0});
        row->transform()->SetPosition({c.by.x, c.by.y, 0});
        Step();
        EXPECT_EQ(row->IsMoved, c.moved) << c.name;
        // In this one frame exactly one of the two events is raised, depending on whether the row
        // has moved far enough.
        EXPECT_EQ(moves, c.moved ? 1 : 0) << c.name;
        EXPECT_EQ(stops, c.moved ? 0 : 1) << c.name;
        Release({0, 0});
        engine::Destroy(row->gameObject());
        Step();
    }
}

TEST_F(TouchItemTest, AQuickTapAfterAScrollIsNotTakenAsMoved) {
    TouchItem* row = MakeItem("Row", {0, 0, 0}, nullptr, 4.0f);
    Step(2);
    Press({0, 0});
    row->transform()->SetPosition({1, 0, 0});
    Step();
    // Without a first move that registers, the check at the end would prove nothing.
    ASSERT_TRUE(row->IsMoved);
    Release({0, 0});
    // Starts true so that the test also fails if the click never arrives.
    bool movedAtClick = true;
    row->OnClick.Add([&] { movedAtClick = row->IsMoved; });
    // The row now spans x -1 to 3, so a tap at 0 still hits it.
    Tap({0, 0});
    EXPECT_FALSE(movedAtClick) << "a press starts unmoved, or the row's click would be ignored";
}

struct DisableCase {
    const char* name;
    // A plain function pointer, so only lambdas without captures can be used in the table.
    void (*disable)(TouchItem*);
    // Holds both phases: what the held frame raises, a bar, then what the lift raises.
    const char* atLift;
};
// The first four rows leave the item in the held frame, and the lift only releases it. Disabling
// just the component gives StopMove instead, and the lift then raises up, click and release.
const DisableCase kDisableCases[] = {
    {"collider off", [](TouchItem* i) { i->DisableEvents(); },
     "Button.OnUp Button.OnUpUIItem | Button.OnRelease Button.OnReleaseUIItem Button.OnReleaseInfo"},
    {"hidden", [](TouchItem* i) { i->Hide(); },
     "Button.OnUp Button.OnUpUIItem | Button.OnRelease Button.OnReleaseUIItem Button.OnReleaseInfo"},
    {"cannot be pressed", [](TouchItem* i) { i->SetCanPressed(false); },
     "Button.OnUp Button.OnUpUIItem | Button.OnRelease Button.OnReleaseUIItem Button.OnReleaseInfo"},
    {"object deactivated", [](TouchItem* i) { i->gameObject()->SetActive(false); },
     "Button.OnUp Button.OnUpUIItem | Button.OnRelease Button.OnReleaseUIItem Button.OnReleaseInfo"},
    {"component disabled", [](TouchItem* i) { i->SetEnabled(false); },
     "Button.StopMove | Button.OnUp Button.OnUpUIItem Button.OnClick Button.OnClickUIItem Button.OnRelease "
     "Button.OnReleaseUIItem Button.OnReleaseInfo"},
};

TEST_F(TouchItemTest, AnItemDisabledMidTouchExitsAndReleasesWithoutAClick) {
    for (const auto& c : kDisableCases) {
        TouchItem* button = MakeItem("Button", {0, 0, 0});
        Record(button);
        Step(2);
        Press({0, 0});
        Take();
        c.disable(button);
        // One more frame with the finger in place. Events raised by the disabling call itself and
        // those raised in this frame both end up in the held part.
        Hold({0, 0});
        std::string held = Join(Take());
        Release({0, 0});
        EXPECT_EQ(held + " | " + Join(Take()), c.atLift) << c.name;
        engine::Destroy(button->gameObject());
        Step();
    }
}

TEST_F(TouchItemTest, HidingWithChildrenLeavesChildItemsPressable) {
    TouchItem* panel = MakeItem("Panel", {0, 0, 0}, nullptr, 4.0f);
    TouchItem* child = MakeItem("Child", {0, 0, -1}, panel->transform());
    int clicks = 0;
    child->OnClick.Add([&] { ++clicks; });
    Step(2);
    // Hiding reaches the child's renderer but not its collider, so the tap below still clicks the
    // child, which lies in front.
    panel->SetIsVisible(false);
    EXPECT_FALSE(panel->ItemRenderer()->enabled());
    EXPECT_FALSE(child->ItemRenderer()->enabled());
    EXPECT_TRUE(child->ItemCollider()->enabled());
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    panel->SetIsVisible(true);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->ItemCollider()->enabled() && child->ItemRenderer()->enabled());
}

TEST_F(TouchItemTest, SettingTextWithoutALabelLogsAndChangesNothing) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    button->SetText("Play");
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, "[TouchItem] Text component is missing"), 1);
    // Without a label there is no text at all, which differs from an empty one.
    EXPECT_FALSE(button->Text().has_value());
}

TEST_F(TouchItemTest, SettingTheSameTextDoesNotRebuildTheLabel) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    auto* labelObject = engine::GameObject::Create("Label", button->transform());
    auto* label = labelObject->AddComponent<Marvolt::Text>();
    button->text = label;
    button->SetText("Play");
    // Read after the first SetText, so only a rebuild caused by the repeated text would change the
    // count.
    int rebuilds = label->RebuildCount();
    button->SetText("Play");
    EXPECT_EQ(label->RebuildCount(), rebuilds);
    EXPECT_EQ(button->Text().value_or("<none>"), "Play");
}

TEST_F(TouchItemTest, TouchWorldPositionIsTheFingerAtTheItemsDepth) {
    TouchItem* button = MakeItem("Button", {1, 2, 3});
    Step(2);
    // The finger is 0.25 off the item's centre on both axes, inside its half width of 0.5. The
    // result must follow the finger on x and y but take z from the item; the tolerance covers the
    // trip through screen coordinates.
    Press({1.25f, 2.25f});
    Vector3 p = button->TouchWorldPosition();
    EXPECT_NEAR(p.x, 1.25f, 0.01f);
    EXPECT_NEAR(p.y, 2.25f, 0.01f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_EQ(button->UICamera(), TestCamera());
}

TEST_F(TouchItemTest, FadeTweensTheSpritesAlpha) {
    TouchItem* button = MakeItem("Button", {0, 0, 0});
    button->Fade(0.25f, 0.5f);
    // Runs past the 0.5 s of the fade, so the alpha has reached its target.
    Advance(0.6f);
    EXPECT_NEAR(button->ItemSprite()->color.a, 0.25f, 1e-4f);
}

} // namespace
