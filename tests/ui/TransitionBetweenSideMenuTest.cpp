/*
 * Checks how two side menus change places when their common parent, the strip, slides, and what
 * happens when they have no parent to slide. MakeSide places a menu at a local x and journals its
 * events. The slide moves the strip rather than the menus, so the strip's local x tells how far it
 * has come.
 */
#include "ui/TransitionBetweenSideMenu.h"

#include "ViewTestScene.h"
#include "engine/Transform.h"
#include "ui/SideMenu.h"

using Marvolt::UI::SideMenu;
using Marvolt::UI::TransitionBetweenSideMenu;
using view_test::Journal;

namespace {

class TransitionBetweenSideMenuTest : public view_test::ViewScene {
protected:
    SideMenu* MakeSide(const char* name, engine::Transform* parent, float x) {
        auto* side = Make<SideMenu>(name, false);
        // Parent first, then the local position, so that x counts from the strip; a null parent
        // leaves the menu at the top of the scene.
        side->transform()->SetParent(parent, false);
        side->transform()->SetLocalPosition({x, 0, 0});
        side->Opening.Add([this, name] { journal.push_back(std::string(name) + ".Opening"); });
        side->Opened.Add([this, name] { journal.push_back(std::string(name) + ".Opened"); });
        side->Closing.Add([this, name] { journal.push_back(std::string(name) + ".Closing"); });
        side->Closed.Add([this, name] { journal.push_back(std::string(name) + ".Closed"); });
        return side;
    }
};

TEST_F(TransitionBetweenSideMenuTest, TheSlideTakesAQuarterSecondAndTheNewSideMenuOpensAtItsEnd) {
    auto* strip = engine::GameObject::Create("SideMenus");
    SideMenu* gameplay = MakeSide("Gameplay", strip->transform(), 0);
    SideMenu* store = MakeSide("Store", strip->transform(), 10.8f);
    gameplay->state = ViewState::Open;
    // The new menu goes first and the old one second; swapping them would reverse the slide.
    auto transition = std::make_shared<TransitionBetweenSideMenu>(store, gameplay);
    transition->OnComplete.Add([this] { journal.push_back("complete"); });
    EXPECT_EQ(gameplay->state, ViewState::Close);
    transition->Start();
    // Dropping the only handle here shows that a started slide does not depend on its caller to
    // stay alive.
    transition.reset();
    EXPECT_EQ(TakeJournal(), Journal({"Gameplay.Closing"})) << "the old side menu closes as the slide starts";

    Advance(0.23f);
    EXPECT_EQ(TakeJournal(), Journal{});
    // At 0.23 s the strip is between -5 and -10.8; at 0.26 s, past the quarter second, it rests at
    // exactly -10.8, the negative of the store's own x.
    float x = strip->transform()->localPosition().x;
    EXPECT_LT(x, -5) << "most of the way";
    EXPECT_GT(x, -10.8f);
    Advance(0.03f);
    EXPECT_EQ(TakeJournal(), Journal({"Gameplay.Closed", "Store.Opening", "complete"}));
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, -10.8f) << "the store in the middle";
    EXPECT_EQ(store->state, ViewState::Open);
    EXPECT_FALSE(store->isOpened) << "a slide never runs the open's end";
}

TEST_F(TransitionBetweenSideMenuTest, ASideMenuWithoutAParentOpensAtOnce) {
    SideMenu* gameplay = MakeSide("Gameplay", nullptr, 0);
    SideMenu* store = MakeSide("Store", nullptr, 10.8f);
    auto transition = std::make_shared<TransitionBetweenSideMenu>(store, gameplay);
    transition->Start();
    // Everything comes from Start, with no time advanced. No "complete" is listed because this
    // test adds no handler for it.
    EXPECT_EQ(TakeJournal(), Journal({"Gameplay.Closing", "Gameplay.Closed", "Store.Opening"}));
}

} // namespace
