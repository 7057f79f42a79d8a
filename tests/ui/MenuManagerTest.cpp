/*
 * Drives the menu manager through opens and closes and compares the stack as text, the recorded
 * events and the menus that are open. With no fade running, an accepted call changes the stack at
 * once and the screens follow under a fade; an Open made during a fade waits for its end. The
 * tests therefore read the stack right after a call and let Settle or Advance finish the fades
 * before they read the events with Take. Once registered, the game screen is the main menu, stands
 * at the bottom of the stack and cannot be closed.
 */
#include "ui/MenuManager.h"

#include "ManagerTestScene.h"

#include <functional>

using engine::LogLevel;
using manager_test::Journal;

namespace {

class MenuManagerTest : public manager_test::ManagerScene {
protected:
    void SetUp() override {
        ManagerScene::SetUp();
        // The menus are made before recording starts, so the OnOpening that the game screen raises
        // on registering stays out of the journal. Take then empties whatever is left.
        MakeMenus();
        RecordManagers();
        Take();
    }
    // Opens the menus one after the other, each once the one before is in full view.
    void OpenSettled(const std::vector<MenuID>& ids) {
        for (MenuID id : ids) {
            MenuManager::Open(id);
            Settle();
        }
        // Drops the events of these preparing moves, so a test finds just those of its own calls.
        Take();
    }
    static std::string Stack() { return MenuManager::StackToString(); }
    // Which menus are Open; the screen shows exactly those.
    std::string OpenMenus() const {
        // Joins the names with spaces in a fixed order. Two menus open together would read "Game
        // Main" and fail against a single name, and the result is empty when none is Open.
        std::string open;
        for (Marvolt::UI::Menu* menu :
             {static_cast<Marvolt::UI::Menu*>(game), static_cast<Marvolt::UI::Menu*>(mainScreen),
              static_cast<Marvolt::UI::Menu*>(leagueMap)})
            if (menu->IsOpen())
                open += (open.empty() ? "" : " ") + ToString(menu->id());
        return open;
    }
};

// Makes no menus in advance, because these tests depend on which menu registers first and on what
// is there before the game screen.
class MenuRegistrationTest : public manager_test::ManagerScene {};

TEST_F(MenuRegistrationTest, TheFirstMainMenuRegistersOnceOpenAndASecondOneStaysOut) {
    RecordManagers();
    auto* first = MakeView<GameMenu>("Game");
    // The game screen is open as soon as it registers. No fade runs for it, so neither a
    // Transition nor an OnOpenMenu follows the OnOpening.
    EXPECT_EQ(Take(), Journal({"menu OnOpening Game"}));
    EXPECT_TRUE(MenuManager::IsOpen(MenuID::Game));
    EXPECT_EQ(MenuManager::TopName(), "Game");
    EXPECT_EQ(MenuManager::StackToString(), "Game[Open]");
    MakeView<GameMenu>("SecondGame");
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Main menu already registered Game"), 1);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(MenuManager::mainMenu(), first);

    auto* main = MakeView<MainMenu>("Main");
    MakeView<MainMenu>("SecondMain");
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Menu Main already registered"), 1);
    EXPECT_EQ(MenuManager::Get(MenuID::Main), main);
    EXPECT_EQ(MenuManager::Get<MainMenu>(), main);
    EXPECT_EQ(MenuManager::Get<GameMenu>(), nullptr) << "the main menu is not among the others";
    EXPECT_EQ(MenuManager::DictionaryToString(), "Main[Close]\n");
}

// A menu opened before the game screen registers still fades in, and closed it fades out,
// so the stack and the screen agree; the next switch is not held up.
TEST_F(MenuRegistrationTest, BeforeTheGameScreenRegistersAMenuStillFadesInAndOut) {
    RecordManagers();
    auto* main = MakeView<MainMenu>("Main");
    MenuManager::Open(MenuID::Main);
    // The text lists the stack from the top down. An opened menu's entry ends in a line break and
    // the game screen's entry comes last without one, so with no game screen the text ends in the
    // break. Main is in the stack at once but stays Close until its fade has brought it in.
    EXPECT_EQ(MenuManager::StackToString(), "Main[Close]\n");
    Advance(1);
    EXPECT_TRUE(main->IsOpen());
    EXPECT_EQ(MenuManager::StackToString(), "Main[Open]\n");
    EXPECT_EQ(Take(),
              Journal({"menu OnOpening Main", "menu Transition Unregistered Main", "menu OnOpenMenu Main"}));
    MenuManager::CloseLast();
    Advance(1);
    EXPECT_FALSE(main->IsOpen());
    EXPECT_TRUE(MenuManager::IsStackEmpty());
    EXPECT_FALSE(MenuManager::IsTransitionRunning());
    // Unregistered takes the place of the game screen's name in the events: the fade in starts
    // from it, and the fade out leads to it.
    EXPECT_EQ(Take(), Journal({"menu OnCloseMenu Main", "menu OnOpening Unregistered",
                               "menu Transition Main Unregistered", "menu OnOpenMenu Unregistered"}));
    MenuManager::Open(MenuID::Main);
    Advance(1);
    EXPECT_TRUE(main->IsOpen()) << "a second open runs as the first did";
}

// The menu cases: where the stack stands, what is asked, the stack at once, the events by
// the end of the fades and the line logged.
TEST_F(MenuManagerTest, OpensAndClosesMoveTheStackAtOnceAndTheScreenUnderTheFade) {
    // Opening a menu that is already in the stack goes back down to it instead of adding it again.
    // With LeagueMap, Main, Game, Open(Main) leaves Main, Game. Close(LeagueMap) reaches the same
    // stack but raises OnCloseMenu LeagueMap first, which the Open does not. The new top reads
    // Close at first because it becomes Open only under the fade. Where events is empty, the call
    // must raise none.
    struct Case {
        const char* name;
        std::vector<MenuID> before;
        std::function<void()> act;
        std::string stackAtOnce;
        Journal events;
        std::string log;
        std::string openAfter;
    } cases[] = {
        {"Open(Game) with an empty stack",
         {},
         [] { MenuManager::Open(MenuID::Game); },
         "Game[Open]",
         {},
         "",
         "Game"},
        {"Open(Main) from the game screen",
         {},
         [] { MenuManager::Open(MenuID::Main); },
         "Main[Close]\nGame[Close]",
         {"menu OnOpening Main", "menu Transition Game Main", "menu OnOpenMenu Main"},
         "",
         "Main"},
        {"Open(Main) over the league map: the map is dropped at once",
         {MenuID::Main, MenuID::LeagueMap},
         [] { MenuManager::Open(MenuID::Main); },
         "Main[Close]\nGame[Close]",
         {"menu OnOpening Main", "menu Transition LeagueMap Main", "menu OnOpenMenu Main"},
         "",
         "Main"},
        {"Open(Game) over Main and the league map: Main is never shown",
         {MenuID::Main, MenuID::LeagueMap},
         [] { MenuManager::Open(MenuID::Game); },
         "Game[Close]",
         {"menu OnOpening Game", "menu Transition LeagueMap Game", "menu OnOpenMenu Game"},
         "",
         "Game"},
        {"OpenMainMenu with an empty stack",
         {},
         [] { MenuManager::OpenMainMenu(); },
         "Game[Open]",
         {},
         "",
         "Game"},
        {"Close(LeagueMap) over Main",
         {MenuID::Main, MenuID::LeagueMap},
         [] { MenuManager::Close(MenuID::LeagueMap); },
         "Main[Close]\nGame[Close]",
         {"menu OnCloseMenu LeagueMap", "menu OnOpening Main", "menu Transition LeagueMap Main",
          "menu OnOpenMenu Main"},
         "",
         "Main"},
        {"CloseLast over the game screen",
         {MenuID::Main},
         [] { MenuManager::CloseLast(); },
         "Game[Close]",
         {"menu OnCloseMenu Main", "menu OnOpening Game", "menu Transition Main Game",
          "menu OnOpenMenu Game"},
         "",
         "Game"},
        {"CloseLast with an empty stack", {}, [] { MenuManager::CloseLast(); }, "Game[Open]", {}, "", "Game"},
        {"Close of the game screen",
         {MenuID::Main},
         [] { MenuManager::Close(MenuID::Game); },
         "Main[Open]\nGame[Close]",
         {},
         "Main menu close impossible",
         "Main"},
        {"Open of the menu already open",
         {MenuID::Main},
         [] { MenuManager::Open(MenuID::Main); },
         "Main[Open]\nGame[Close]",
         {},
         "Menu Main already opened",
         "Main"},
        {"Close of a menu below the top",
         {MenuID::Main, MenuID::LeagueMap},
         [] { MenuManager::Close(MenuID::Main); },
         "LeagueMap[Open]\nMain[Close]\nGame[Close]",
         {},
         "Menu Main already closed",
         "LeagueMap"},
        {"Close with an empty stack",
         {},
         [] { MenuManager::Close(MenuID::Main); },
         "Game[Open]",
         {},
         "Menu Main already closed",
         "Game"},
        {"Open of an id without a menu",
         {},
         [] { MenuManager::Open(static_cast<MenuID>(7)); },
         "Game[Open]",
         {},
         "Unregistered menu with id - 7",
         "Game"},
    };
    for (const auto& c : cases) {
        // The menus in before are opened on top of the game screen, where the end of the previous
        // round has left the manager.
        OpenSettled(c.before);
        // Some lines are expected in more than one case, such as "Menu Main already closed", so
        // the log is emptied to make the count of 1 belong to this call.
        logs->Clear();
        c.act();
        // Read before any frame passes, so it shows what the call itself did to the stack.
        EXPECT_EQ(Stack(), c.stackAtOnce) << c.name;
        Settle();
        EXPECT_EQ(Take(), c.events) << c.name;
        if (!c.log.empty()) {
            EXPECT_EQ(logs->Count(LogLevel::Info, c.log), 1) << c.name;
        }
        EXPECT_EQ(OpenMenus(), c.openAfter) << c.name;
        // Brings the cases back to the game screen. Where that is already showing, the call
        // changes nothing, as the OpenMainMenu case proves.
        MenuManager::OpenMainMenu();
        Settle();
        Take();
    }
}

TEST_F(MenuManagerTest, AMenuOnItsWayInCannotBeClosedYet) {
    OpenSettled({MenuID::Main, MenuID::LeagueMap});
    MenuManager::Close(MenuID::LeagueMap);
    Advance(0.1f);
    // Closing the league map has made Main the top of the stack, but 0.1 seconds into the fade it
    // is not Open yet. This Close is refused as already closed; unlike an Open it does not wait
    // for the fade, so Main is still there after Settle.
    MenuManager::Close(MenuID::Main);
    EXPECT_EQ(logs->Count(LogLevel::Info, "Menu Main already closed"), 1)
        << "Main is Open only when its fade out ends";
    Settle();
    EXPECT_EQ(OpenMenus(), "Main");
    EXPECT_EQ(Stack(), "Main[Open]\nGame[Close]");
}

// Opens asked for during a fade wait for it and run in the order asked, one fade at a time.
TEST_F(MenuManagerTest, AnOpenDuringAFadeRunsAfterItAndTheStackAlwaysNamesTheMenuOnScreen) {
    // A waiting Open is judged when its turn comes, not when it is asked for. The second
    // Open(Main) therefore finds Main already open and logs that. With three asks the stack grows
    // to Main, LeagueMap, Game, and the last one goes back down to the league map, which leaves
    // LeagueMap, Game.
    struct Case {
        const char* name;
        std::vector<std::function<void()>> asks; // the first starts a fade, the rest come during it
        Journal events;
        std::string stackAfter;
        std::string log;
    } cases[] = {
        {"the league map asked for while Main fades in",
         {[] { MenuManager::Open(MenuID::Main); },
          [] {
              MenuManager::Open(MenuID::LeagueMap);
          }},
         {"menu OnOpening Main", "menu Transition Game Main", "menu OnOpenMenu Main",
          "menu OnOpening LeagueMap", "menu Transition Main LeagueMap", "menu OnOpenMenu LeagueMap"},
         "LeagueMap[Open]\nMain[Close]\nGame[Close]",
         ""},
        {"the game screen asked for while Main fades in",
         {[] { MenuManager::Open(MenuID::Main); },
          [] {
              MenuManager::OpenMainMenu();
          }},
         {"menu OnOpening Main", "menu Transition Game Main", "menu OnOpenMenu Main", "menu OnOpening Game",
          "menu Transition Main Game", "menu OnOpenMenu Game"},
         "Game[Open]",
         ""},
        {"Main asked for twice",
         {[] { MenuManager::Open(MenuID::Main); },
          [] {
              MenuManager::Open(MenuID::Main);
          }},
         {"menu OnOpening Main", "menu Transition Game Main", "menu OnOpenMenu Main"},
         "Main[Open]\nGame[Close]",
         "Menu Main already opened"},
        {"three menus asked for in a row",
         {[] { MenuManager::Open(MenuID::LeagueMap); }, [] { MenuManager::Open(MenuID::Main); },
          [] {
              MenuManager::Open(MenuID::LeagueMap);
          }},
         {"menu OnOpening LeagueMap", "menu Transition Game LeagueMap", "menu OnOpenMenu LeagueMap",
          "menu OnOpening Main", "menu Transition LeagueMap Main", "menu OnOpenMenu Main",
          "menu OnOpening LeagueMap", "menu Transition Main LeagueMap", "menu OnOpenMenu LeagueMap"},
         "LeagueMap[Open]\nGame[Close]",
         ""},
    };
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.asks.size(); ++i) {
            c.asks[i]();
            // Puts the asks 0.05 seconds apart: the second comes at 0.05 and a third at 0.1, both
            // while the first fade runs.
            Advance(0.05f);
        }
        // Frame by frame: at rest exactly the top of the stack is open; while a fade runs
        // none of its two menus is.
        int framesSwitching = 0;
        // Long enough for up to three fades in a row and a stretch at rest after them. The
        // assertion inside ends the test at the first wrong frame instead of failing again on each
        // one that follows.
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            std::string top = MenuManager::TopName();
            if (MenuManager::IsTransitionRunning())
                ++framesSwitching;
            else
                ASSERT_EQ(OpenMenus(), top) << c.name << " at frame " << frame;
        }
        // Allows 26 frames for each ask, so 78 for three. Frames that passed between the asks are
        // not counted.
        EXPECT_LE(framesSwitching, int(c.asks.size()) * 26) << c.name << ": one fade at a time";
        EXPECT_EQ(Take(), c.events) << c.name;
        EXPECT_EQ(Stack(), c.stackAfter) << c.name;
        if (!c.log.empty()) {
            EXPECT_EQ(logs->Count(LogLevel::Info, c.log), 1) << c.name;
        }
        MenuManager::OpenMainMenu();
        Settle();
        Take();
        logs->Clear();
    }
}

TEST_F(MenuManagerTest, AnOpenAskedForWhenAFadeEndsRunsAfterThoseThatWaitedDuringIt) {
    // Asks for the game screen from inside the event that ends Main's fade. The check on the id
    // keeps it from asking again when the league map or the game screen opens.
    MenuManager::OnOpenMenu().Add([](MenuID id) {
        if (id == MenuID::Main)
            MenuManager::OpenMainMenu();
    });
    MenuManager::Open(MenuID::Main);
    Advance(0.1f);
    // Already waiting when Main's fade ends, so it goes ahead of the ask that the handler makes at
    // that moment: the league map opens first and the game screen after it.
    MenuManager::Open(MenuID::LeagueMap);
    Settle();
    EXPECT_EQ(Take(), Journal({"menu OnOpening Main", "menu Transition Game Main", "menu OnOpenMenu Main",
                               "menu OnOpening LeagueMap", "menu Transition Main LeagueMap",
                               "menu OnOpenMenu LeagueMap", "menu OnOpening Game",
                               "menu Transition LeagueMap Game", "menu OnOpenMenu Game"}));
    EXPECT_EQ(Stack(), "Game[Open]");
}

TEST_F(MenuManagerTest, TheFocusAnnouncementNamesTheTopOrTheGameScreen) {
    // With nothing opened over it, the game screen itself is announced. The announcement moves no
    // menu, so OnFocused is the only event.
    MenuManager::FocusedTop();
    EXPECT_EQ(Take(), Journal({"menu OnFocused Game"}));
    OpenSettled({MenuID::Main});
    MenuManager::FocusedTop();
    EXPECT_EQ(Take(), Journal({"menu OnFocused Main"}));
}

} // namespace
