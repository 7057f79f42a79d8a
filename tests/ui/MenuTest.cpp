/*
 * Exercises how menus and side menus open and close, first by calling the views' own methods in
 * order and then through MenuManager and SideMenuManager. In the manager tests, four registered
 * screen types are built with signal handlers that write to one shared journal, manager signals
 * are added to it, and simulated time is advanced between checks. Taking the journal also empties
 * it, so an expected list holds just what happened since the previous take.
 */
#include "ui/Menu.h"

#include "ViewTestScene.h"
#include "foundation/Loading.h"
#include "ui/MenuManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"

using Marvolt::UI::Menu;
using Marvolt::UI::SideMenu;

namespace {

class MenuTest : public view_test::ViewScene {};

TEST_F(MenuTest, MenusAndSideMenusStayActiveWhenClosed) {
    auto* menu = Make<Menu>("Main", false);
    auto* side = Make<SideMenu>("Store", false);
    // Raises the end of loading by hand, so that the loop sees both views after they have had the
    // chance to react to it.
    Marvolt::Brickmoor::Loading::Loading::Complete().SafeInvoke();
    // The casts are needed because a braced list in a range-for must have one element type, and
    // Menu* and SideMenu* differ.
    for (Marvolt::UI::View* view :
         {static_cast<Marvolt::UI::View*>(menu), static_cast<Marvolt::UI::View*>(side)}) {
        const std::string name = view->gameObject()->name();
        EXPECT_TRUE(view->gameObject()->activeSelf()) << name << " after start-up";
        view->Open(nullptr);
        view->OnOpen();
        view->Close();
        view->OnClose();
        EXPECT_TRUE(view->gameObject()->activeSelf()) << name << " after a close";
    }
}

TEST_F(MenuTest, ASideMenuOpenedWithoutItsOpenEndIsOpenButNotOpened) {
    auto* side = Make<SideMenu>("Store", false);
    // As the slide does: the state is set and Open runs, OnOpen never does.
    side->state = ViewState::Open;
    side->Open(nullptr);
    side->OnOpened(nullptr);
    // The two answers are independent: IsOpen() is already true while isOpened is still false, so
    // one can't stand in for the other.
    EXPECT_TRUE(side->IsOpen());
    EXPECT_FALSE(side->isOpened);
}

// The empty subclasses give ScopedScreen a separate type for each id; plain Menu and SideMenu
// could not stand for two screens apiece.
class GameScreen : public Menu {};
class MainScreen : public Menu {};
class GameplaySide : public SideMenu {};
class StoreSide : public SideMenu {};

class MenuSwitchTest : public view_test::ViewScene {
protected:
    // The handlers capture the pointer, not the text, so name must stay valid as long as the view
    // can signal. The callers pass string literals, which do.
    template <class T> T* MakeScreen(const char* name) {
        T* view = Make<T>(name, false);
        view->Opening.Add([this, name] { journal.push_back(std::string(name) + ".Opening"); });
        view->Opened.Add([this, name] { journal.push_back(std::string(name) + ".Opened"); });
        view->Closing.Add([this, name] { journal.push_back(std::string(name) + ".Closing"); });
        view->Closed.Add([this, name] { journal.push_back(std::string(name) + ".Closed"); });
        return view;
    }
    // Registered with true, Game is the current menu without an Open call, which is why the switch
    // below leaves from it. These members are built before the test body, so the ids are known
    // when MakeScreen creates the views.
    Marvolt::UI::ScopedScreen<GameScreen> gameMark{Marvolt::UI::MenuRegisterAttribute(MenuID::Game, true)};
    Marvolt::UI::ScopedScreen<MainScreen> mainMark{Marvolt::UI::MenuRegisterAttribute(MenuID::Main)};
    Marvolt::UI::ScopedScreen<GameplaySide> gameplayMark{
        Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
    Marvolt::UI::ScopedScreen<StoreSide> storeMark{Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Store)};
};

TEST_F(MenuSwitchTest, AMenuOpensUnderTheScreenFadeAndItsManagerAnnouncesItAtCoverAndAtTheEnd) {
    MakeScreen<GameScreen>("Game");
    MainScreen* main = MakeScreen<MainScreen>("Main");
    MenuManager::OnOpening().Add([this](MenuID id) { journal.push_back("OnOpening " + ToString(id)); });
    MenuManager::Transition().Add([this](MenuID from, MenuID to) {
        journal.push_back("Transition " + ToString(from) + " " + ToString(to));
    });
    MenuManager::OnOpenMenu().Add([this](MenuID id) { journal.push_back("OnOpenMenu " + ToString(id)); });
    Step();
    // Throws away what start-up wrote, so that the lists below describe the switch alone.
    TakeJournal();
    MenuManager::Open(MenuID::Main);
    EXPECT_FALSE(MenuManager::IsStackEmpty()) << "the stack changes at once";
    // At 0.17 s the fade does not yet cover the screen and nothing is announced. The next step
    // reaches 0.22 s, past the cover, and the one after it 0.42 s, past the end.
    Advance(0.17f);
    EXPECT_EQ(TakeJournal(), view_test::Journal{});
    Advance(0.05f);
    // At cover the manager speaks first, then the old menu closes completely before the new one
    // starts to open.
    EXPECT_EQ(TakeJournal(), view_test::Journal({"OnOpening Main", "Transition Game Main", "Game.Closing",
                                                 "Game.Closed", "Main.Opening"}));
    Advance(0.2f);
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Main.Opened", "OnOpenMenu Main"}));
    EXPECT_TRUE(MenuManager::IsOpen(MenuID::Main));
    EXPECT_TRUE(main->gameObject()->activeSelf());
}

TEST_F(MenuSwitchTest, ASideMenuSlidesInAndOpensWhenTheSlideEnds) {
    auto* strip = engine::GameObject::Create("SideMenus");
    GameplaySide* gameplay = MakeScreen<GameplaySide>("Gameplay");
    StoreSide* store = MakeScreen<StoreSide>("Store");
    gameplay->transform()->SetParent(strip->transform(), false);
    store->transform()->SetParent(strip->transform(), false);
    // Store waits 10.8 to the right of Gameplay under the shared parent, so there is a distance to
    // slide.
    store->transform()->SetLocalPosition({10.8f, 0, 0});
    Step();
    EXPECT_TRUE(SideMenuManager::IsOpen(SideMenuID::Gameplay)) << "open from its registration on";
    SideMenuManager::OnOpening().Add(
        [this](SideMenuID id) { journal.push_back("OnOpening " + ToString(id)); });
    SideMenuManager::OnClosing().Add(
        [this](SideMenuID id) { journal.push_back("OnClosing " + ToString(id)); });
    SideMenuManager::OnOpenSideMenu().Add(
        [this](SideMenuID id) { journal.push_back("OnOpenSideMenu " + ToString(id)); });
    TakeJournal();
    SideMenuManager::Open(SideMenuID::Store);
    // The announcements and the start of Gameplay's closing come inside the Open call;
    // Store.Opening has to wait for the slide.
    EXPECT_EQ(TakeJournal(),
              view_test::Journal({"OnOpening Store", "OnClosing Gameplay", "Gameplay.Closing"}));
    SideMenuManager::Open(SideMenuID::Gameplay);
    Advance(0.23f);
    EXPECT_EQ(TakeJournal(), view_test::Journal{}) << "an open during the slide is dropped";
    // The slide is still running at 0.23 s and over at 0.26 s.
    Advance(0.03f);
    EXPECT_EQ(TakeJournal(),
              view_test::Journal({"Gameplay.Closed", "Store.Opening", "OnOpenSideMenu Store"}));
    EXPECT_EQ(SideMenuManager::Opened(), SideMenuID::Store);
    // Store.Opened is absent from the journal for the same reason: the slide never runs OnOpen.
    EXPECT_FALSE(store->isOpened);
}

} // namespace
