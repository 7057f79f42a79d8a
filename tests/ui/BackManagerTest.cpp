/*
 * Tests which screen a step back closes, by opening popups, windows and menus through their
 * managers and reading the journal of events those managers leave. The usual round is to open,
 * settle, empty the journal, go back, settle again and compare the close events. BackManager is
 * driven both directly through Back and through injected key presses. The managers are shared by
 * all rows of a test, so a table either restores them after each row or deliberately builds on
 * what the row before left open.
 */
#include "ui/BackManager.h"

#include "ManagerTestScene.h"
#include "engine/Input.h"
#include "foundation/GameAnswers.h"

#include <functional>

using engine::LogLevel;
using manager_test::Journal;
using manager_test::TestTutorialWindow;

namespace {

class BackManagerTest : public manager_test::ManagerScene {
protected:
    void SetUp() override {
        ManagerScene::SetUp();
        MakeMenus();
        MakeSideMenus();
        AddTemplates();
        RecordManagers();
        // Empties the journal, so that a test starts without the events of the setup.
        Take();
    }
    void TearDown() override {
        // The installed answers are global and would otherwise still be in force for the next
        // test.
        Marvolt::GameAnswers::Install(nullptr);
        ManagerScene::TearDown();
    }
    // The events of the screens closing, without those of the screens opening.
    static Journal Closes(const Journal& events) {
        Journal closes;
        for (const std::string& e : events)
            if (e.find("Close") != std::string::npos)
                closes.push_back(e);
        return closes;
    }
    // Holds the key for framesHeld frames, then releases it and steps once more, so that the
    // release is seen before another press can begin.
    void Press(engine::KeyCode key, int framesHeld = 1) {
        engine::Input::InjectKey(key, true);
        Step(framesHeld);
        engine::Input::InjectKey(key, false);
        Step();
    }
};

TEST_F(BackManagerTest, BackClosesTheHeadPopupElseTheTopWindowElseTheTopMenu) {
    // closes lists the exact close events in order, and emptyAfter tells whether anything is left
    // to go back from. With the league map over Main, one step closes the map and Main remains, so
    // emptyAfter is false. A side menu does not count: with just the store open, nothing closes
    // and the manager is already empty.
    struct Case {
        const char* name;
        std::function<void()> open;
        Journal closes;
        bool emptyAfter;
    } cases[] = {
        {"a popup over a window over the league map",
         [] {
             MenuManager::Open(MenuID::LeagueMap);
             WindowManager::Open(WindowID::SettingsWindow, nullptr);
             PopupManager::Open(PopupID::UpdateDialog, nullptr);
         },
         {"popup OnClose UpdateDialog", "popup OnCloseComplete UpdateDialog"},
         false},
        {"a window over the league map",
         [] {
             MenuManager::Open(MenuID::LeagueMap);
             WindowManager::Open(WindowID::SettingsWindow, nullptr);
         },
         {"window OnClose SettingsWindow"},
         false},
        {"the league map over Main",
         [] {
             MenuManager::Open(MenuID::Main);
             MenuManager::Open(MenuID::LeagueMap);
         },
         {"menu OnCloseMenu LeagueMap"},
         false},
        {"the league map alone",
         [] { MenuManager::Open(MenuID::LeagueMap); },
         {"menu OnCloseMenu LeagueMap"},
         true},
        {"the store side menu alone", [] { SideMenuManager::Open(SideMenuID::Store); }, {}, true},
        {"nothing", [] {}, {}, true},
    };
    for (const auto& c : cases) {
        c.open();
        Settle();
        // Drops the events of opening, and of anything replaced while opening, so that the next
        // Take holds what Back caused.
        Take();
        BackManager::Back();
        Settle();
        EXPECT_EQ(Closes(Take()), c.closes) << c.name;
        EXPECT_EQ(BackManager::IsEmpty(), c.emptyAfter) << c.name;
        // Back removes one screen at most, so the rest is cleared here; the window under the popup
        // in the first row would otherwise still be open in the second.
        PopupManager::CloseLast();
        WindowManager::CloseAllWindow(nullptr);
        MenuManager::OpenMainMenu();
        SideMenuManager::OpenGameplaySideMenu();
        Settle();
        Take();
    }
}

TEST_F(BackManagerTest, ABackDuringAPopupsCloseIsTakenByThePopupAndClosesNothingElse) {
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    Settle();
    PopupManager::Open(PopupID::UpdateDialog, nullptr);
    Settle();
    Take();
    BackManager::Back();
    // Long enough for the close to have begun and too short for it to end. Settling here would let
    // the second Back reach the window below.
    Advance(0.1f);
    BackManager::Back();
    EXPECT_EQ(logs->Count(LogLevel::Info, "Popup UpdateDialog already closed"), 1);
    Settle();
    EXPECT_EQ(Closes(Take()), Journal({"popup OnClose UpdateDialog", "popup OnCloseComplete UpdateDialog"}));
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::SettingsWindow));
}

// The first-run tutorial's state as the game answers it (none: as if complete).
struct TutorialAnswers : Marvolt::GameAnswers {
    std::function<bool()> completed;
    // The empty function is tested first, because calling an empty std::function throws.
    bool IsTutorialCompleted() override { return !completed || completed(); }
};

// While the tutorial is not complete, Back is handed to the window, which counts it and closes if
// canClose is set. Once it is complete, the window is not asked: it closes even with canClose
// false, and its count stays 0.
TEST_F(BackManagerTest, TheTutorialWindowDecidesForItselfUntilTheFirstRunTutorialIsComplete) {
    struct Case {
        const char* name;
        std::function<bool()> completed;
        bool windowAllows;
        int ownBackPresses;
        bool closed;
    } cases[] = {
        {"not complete, the window stays", [] { return false; }, false, 1, false},
        {"not complete, the window lets itself close", [] { return false; }, true, 1, true},
        {"complete: closed through the window stack", [] { return true; }, false, 0, true},
        {"nobody says: as if complete", nullptr, false, 0, true},
    };
    for (const auto& c : cases) {
        auto answers = std::make_shared<TutorialAnswers>();
        answers->completed = c.completed;
        Marvolt::GameAnswers::Install(answers);
        WindowManager::Open(WindowID::Tutorial, nullptr);
        Settle();
        auto* tutorial = WindowManager::Get<TestTutorialWindow>(WindowID::Tutorial);
        // Set after opening, so that a count or flag from an earlier row cannot leak into this
        // one.
        tutorial->backPressed = 0;
        tutorial->canClose = c.windowAllows;
        BackManager::Back();
        Settle();
        EXPECT_EQ(tutorial->backPressed, c.ownBackPresses) << c.name;
        EXPECT_EQ(WindowManager::IsStackEmpty(), c.closed) << c.name;
        // The first row leaves its window open on purpose, so it must go before the next row opens
        // it.
        WindowManager::CloseAllWindow(nullptr);
        Settle();
    }
}

TEST_F(BackManagerTest, TheBackKeyGoesBackOncePerPress) {
    BackManager::ListenToBackKey();
    BackManager::ListenToBackKey(); // a second call does not listen twice
    MenuManager::Open(MenuID::Main);
    Settle();
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    Settle();
    WindowManager::Open(WindowID::Languages, nullptr);
    Settle();
    Take();
    struct Case {
        engine::KeyCode key;
        int framesHeld;
        Journal closes;
    } cases[] = {
        {engine::KeyCode::Escape, 30, {"window OnClose Languages"}},
        {engine::KeyCode::Back, 1, {"window OnClose SettingsWindow"}},
        {engine::KeyCode::Escape, 1, {"menu OnCloseMenu Main"}},
        {engine::KeyCode::Escape, 1, {}},
    };
    // The rows share one stack and depend on their order: Languages, then SettingsWindow, then
    // Main, then nothing. Escape held for 30 frames still closes just Languages, so a held key
    // does not repeat.
    for (const auto& c : cases) {
        Press(c.key, c.framesHeld);
        Settle();
        EXPECT_EQ(Closes(Take()), c.closes) << c.closes.size();
    }
    EXPECT_TRUE(BackManager::IsEmpty());
}

// With nothing open the name is "Game". The name follows each Open at once, without a frame in
// between.
TEST_F(BackManagerTest, TheTopItemIsTheTopWindowElseTheTopMenu) {
    EXPECT_EQ(BackManager::TopItemName(), "Game");
    MenuManager::Open(MenuID::Main);
    EXPECT_EQ(BackManager::TopItemName(), "Main");
    WindowManager::Open(WindowID::Credits, nullptr);
    EXPECT_EQ(BackManager::TopItemName(), "Credits");
}

} // namespace
