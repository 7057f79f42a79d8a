/*
 * Pins down how WindowManager moves windows through its stack: what changes within a call, what
 * waits for an animation, and in which order the notices come. The manager's notices are written
 * to a journal, which Take returns and empties, and Settle lets the running animations and the
 * waiting opens finish. A test asks for a change, checks the immediate state, settles, and then
 * compares the journal and the stack dump. Some tests add entries of their own to the same journal
 * to place a completion among the notices.
 */
#include "ui/WindowManager.h"

#include "ManagerTestScene.h"

#include <functional>

using engine::LogLevel;
using manager_test::Journal;
using Marvolt::UI::ViewParamPtr;

namespace {

class WindowManagerTest : public manager_test::ManagerScene {
protected:
    void SetUp() override {
        ManagerScene::SetUp();
        AddTemplates();
        RecordManagers();
    }
    // The parameter is taken by value and moved on, so a caller that keeps its own shared pointer
    // can later compare it with the window's param.
    static void Open(WindowID id, ViewParamPtr param = nullptr) { WindowManager::Open(id, std::move(param)); }
    // Opens the windows one after the other, each once the one before has opened.
    void OpenSettled(std::initializer_list<WindowID> ids) {
        for (WindowID id : ids) {
            Open(id);
            // Without this the next open would be put on the waiting list instead of starting at
            // once.
            Settle();
        }
        // Throws away the notices of these opens, so that the test's own expectations start from
        // an empty journal.
        Take();
    }
    // Gives one line for each window, the top one first, with its state in brackets:
    // "Languages[Open]\nSettingsWindow[Close]\n" is Languages shown over a closed settings window.
    static std::string Stack() { return WindowManager::StackToString(); }
    // Returns the window of an id whatever its state, so despite the name the window may be
    // closed.
    static Marvolt::UI::Window* Shown(WindowID id) { return WindowManager::Get(id); }
};

// Windows are made on demand: no copy of Settings exists until the first Open, which makes it,
// registers it and hands it the parameter before returning.
TEST_F(WindowManagerTest, TheFirstOpenMakesTheWindowFromItsTemplateAndLaterOpensReuseIt) {
    EXPECT_TRUE(Copies<Settings>().empty());
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    Open(WindowID::SettingsWindow, param);
    auto made = Copies<Settings>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->gameObject()->name(), "SettingsWindow");
    EXPECT_EQ(WindowManager::Get<Settings>(WindowID::SettingsWindow), made.front())
        << "registered as it woke";
    EXPECT_EQ(made.front()->param, param) << "opened in the same call";
    // Only Opening has come so far; OnOpenWindow follows when the show animation ends.
    EXPECT_EQ(Take(), Journal({"window Opening SettingsWindow"}));
    Settle();
    WindowManager::Close(WindowID::SettingsWindow);
    Settle();
    Open(WindowID::SettingsWindow);
    Settle();
    EXPECT_EQ(Copies<Settings>().size(), 1u) << "the second open reuses it";
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::SettingsWindow));

    Open(WindowID::RateMe); // neither registered nor in the templates
    EXPECT_EQ(logs->Count(LogLevel::Info, "Unregistered window RateMe"), 1);
    // The refused open changes nothing: the settings window stays open on top.
    EXPECT_EQ(Stack(), "SettingsWindow[Open]\n");
}

TEST_F(WindowManagerTest, AWindowOpenedOverAnotherWaitsForItToCloseAndLeavesItBelow) {
    OpenSettled({WindowID::SettingsWindow});
    auto* settings = Shown(WindowID::SettingsWindow);
    std::vector<std::string> atOpening;
    // Looks at the settings window at the very moment of Opening. A check after Settle could not
    // tell whether it was hidden before or after that notice.
    WindowManager::Opening().Add([&](WindowID id) {
        atOpening.push_back(ToString(id) +
                            (settings->gameObject()->activeSelf() ? " over a shown window" : " alone"));
    });
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    Open(WindowID::Languages, param);
    // Settings is already closing and Languages has not begun to open, so both read Close although
    // both are on the stack.
    EXPECT_EQ(Stack(), "Languages[Close]\nSettingsWindow[Close]\n") << "both on the stack at once";
    EXPECT_EQ(Take(), Journal{}) << "Opening waits for the settings window to close";
    Settle();
    EXPECT_EQ(atOpening, std::vector<std::string>{"Languages alone"});
    EXPECT_EQ(Take(), Journal({"window Opening Languages", "window OnOpenWindow Languages"}))
        << "no OnClose for the window that made room";
    EXPECT_EQ(Shown(WindowID::Languages)->param, param);
    EXPECT_EQ(Stack(), "Languages[Open]\nSettingsWindow[Close]\n");
}

TEST_F(WindowManagerTest, ClosingTheTopOpensTheWindowBelowAgainWithoutItsParameters) {
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    // Opened by hand because OpenSettled passes no parameter, and this test needs one that could
    // wrongly come back.
    Open(WindowID::SettingsWindow, param);
    Settle();
    OpenSettled({WindowID::Languages});
    WindowManager::Close(WindowID::Languages);
    Settle();
    // The window below announces its Opening before OnClose of the one that leaves, so a listener
    // can't count on hearing the close first.
    EXPECT_EQ(Take(), Journal({"window Opening SettingsWindow", "window OnClose Languages",
                               "window OnOpenWindow SettingsWindow"}));
    EXPECT_EQ(Shown(WindowID::SettingsWindow)->param, nullptr);
    EXPECT_EQ(Stack(), "SettingsWindow[Open]\n");
}

TEST_F(WindowManagerTest, TheLastWindowAnnouncesTheFocusedMenuAtTheStartOfItsCloseAndLeavesAtTheEnd) {
    // With menus in the scene the focus goes to Game. Without them the same notice names
    // Unregistered, as the reopening test below shows.
    MakeMenus();
    OpenSettled({WindowID::SettingsWindow});
    bool emptyAtClose = false;
    // The stack is read inside the listener, since after Settle it would be empty whichever came
    // first, the pop or the notice.
    WindowManager::OnClose().Add([&](WindowID) { emptyAtClose = WindowManager::IsStackEmpty(); });
    WindowManager::Close(WindowID::SettingsWindow);
    EXPECT_EQ(Take(), Journal({"menu OnFocused Game"}));
    EXPECT_EQ(WindowManager::Opened(), WindowID::SettingsWindow) << "the top id while it closes";
    Settle();
    EXPECT_EQ(Take(), Journal({"window OnClose SettingsWindow"}));
    EXPECT_TRUE(emptyAtClose) << "popped before OnClose";
    // With the stack empty, Unregistered stands for "no window", and the name of the top is an
    // empty string.
    EXPECT_EQ(WindowManager::Opened(), WindowID::Unregistered);
    EXPECT_EQ(WindowManager::TopName(), "");
}

TEST_F(WindowManagerTest, AWindowOpenedOnAnEmptyStackIsPushedAfterItsOpeningOverAnotherBefore) {
    std::vector<size_t> stackAtOpening;
    WindowManager::Opening().Add([&](WindowID) {
        const std::string stack = Stack();
        // Each line of the dump ends in a newline, so counting newlines counts the windows on the
        // stack.
        stackAtOpening.push_back(std::count(stack.begin(), stack.end(), '\n'));
    });
    OpenSettled({WindowID::SettingsWindow, WindowID::Languages});
    // Settings opens on an empty stack and is not yet on it at its Opening: 0. Languages opens
    // over it and both are there by then: 2.
    EXPECT_EQ(stackAtOpening, (std::vector<size_t>{0, 2}));
}

TEST_F(WindowManagerTest, ClosesOfAWindowThatIsNotOpenAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::function<void()> before;
        WindowID closed;
        const char* log;
    } cases[] = {
        {"the top still opens", [] { Open(WindowID::SettingsWindow); }, WindowID::SettingsWindow,
         "Window SettingsWindow already closed"},
        {"a window below the top",
         [this] {
             // Settings is still on the stack here but lies closed under Languages; a close
             // reaches the top window, not one further down.
             OpenSettled({WindowID::SettingsWindow, WindowID::Languages});
         },
         WindowID::SettingsWindow, "Window SettingsWindow already closed"},
        {"no window open at all", [] {}, WindowID::SettingsWindow, "Window SettingsWindow already closed"},
        {"an id no window has", [] {}, WindowID::RateMe, "Unregistered window with id - RateMe"},
    };
    for (const auto& c : cases) {
        // Asking for the window makes sure it is registered. Otherwise the case with no window
        // open would be refused as an unregistered id and log another line.
        Shown(WindowID::SettingsWindow); // registered, closed
        c.before();
        // Taken after the case's own opens, so the comparison covers the refused close alone.
        const std::string stack = Stack();
        Take();
        WindowManager::Close(c.closed);
        EXPECT_EQ(logs->Count(LogLevel::Info, c.log), 1) << c.name;
        EXPECT_EQ(Stack(), stack) << c.name;
        Settle();
        // With position 0, rfind matches at the start of the line or not at all, so this tests for
        // a prefix. Other notices are allowed, such as the end of an opening that was still
        // running.
        for (const std::string& line : Take())
            EXPECT_EQ(line.rfind("window OnClose", 0), std::string::npos) << c.name << ": " << line;
        // CloseAllWindow is refused while a window moves, hence the Settle in each round and the
        // loop until the stack is empty.
        while (!WindowManager::IsStackEmpty()) {
            WindowManager::CloseAllWindow(nullptr);
            Settle();
        }
        Take();
        // Three cases expect the same log line exactly once, so the log has to start empty for
        // each of them.
        logs->Clear();
    }
}

// An open that comes while the windows move is carried out as soon as they are at rest.
TEST_F(WindowManagerTest, AnOpenDuringAnAnimationWaitsAndRunsWhenItEnds) {
    struct Case {
        const char* name;
        std::function<void()> start; // leaves the windows moving
        std::string stackAfter;
    } cases[] = {
        {"the top window opens", [] { Open(WindowID::SettingsWindow); },
         "Credits[Open]\nSettingsWindow[Close]\n"},
        {"the top makes room for another",
         [this] {
             // Settled first, so that the next open is the one left in motion; Credits then waits
             // for Languages to finish opening and goes on top of both.
             OpenSettled({WindowID::SettingsWindow});
             Open(WindowID::Languages);
         },
         "Credits[Open]\nLanguages[Close]\nSettingsWindow[Close]\n"},
        {"the top closes over another",
         [this] {
             // CloseLast takes Languages away and brings Settings back. Credits waits for that,
             // then opens over Settings, which closes again but stays on the stack: two lines,
             // with no Languages.
             OpenSettled({WindowID::SettingsWindow, WindowID::Languages});
             WindowManager::CloseLast();
         },
         "Credits[Open]\nSettingsWindow[Close]\n"},
        {"the last window closes",
         [this] {
             OpenSettled({WindowID::SettingsWindow});
             WindowManager::CloseLast();
         },
         "Credits[Open]\n"},
        {"every window closes",
         [this] {
             OpenSettled({WindowID::SettingsWindow, WindowID::Languages});
             // The completion writes to the journal too, so the check on the last entry also shows
             // that Credits finishes opening after it.
             WindowManager::CloseAllWindow([this] { journal.push_back("all closed"); });
         },
         "Credits[Open]\n"},
    };
    for (const auto& c : cases) {
        c.start();
        auto param = std::make_shared<Marvolt::UI::ViewParam>();
        Open(WindowID::Credits, param);
        // The windows are moving, so the open must be held back, not carried out or dropped.
        EXPECT_EQ(WindowManager::WaitingOpenCount(), 1) << c.name;
        Settle();
        EXPECT_EQ(WindowManager::WaitingOpenCount(), 0) << c.name;
        EXPECT_EQ(Stack(), c.stackAfter) << c.name;
        // The waiting open keeps its parameter along with its id.
        EXPECT_EQ(Shown(WindowID::Credits)->param, param) << c.name;
        Journal events = Take();
        // The cases leave different notices before this one, so the count and the last entry are
        // compared instead of the whole journal.
        EXPECT_EQ(std::count(events.begin(), events.end(), "window Opening Credits"), 1) << c.name;
        EXPECT_EQ(events.back(), "window OnOpenWindow Credits") << c.name;
        while (!WindowManager::IsStackEmpty()) {
            WindowManager::CloseAllWindow(nullptr);
            Settle();
        }
        Take();
    }
}

TEST_F(WindowManagerTest, OpensThatWaitRunInTheOrderAsked) {
    // The first open starts at once; the other two come while it moves and wait in line. One
    // Settle is enough for all three.
    Open(WindowID::SettingsWindow);
    Open(WindowID::Languages);
    Open(WindowID::Credits);
    Settle();
    // Each window is fully open before the next announces itself, and a window that makes room
    // sends no OnClose.
    EXPECT_EQ(Take(), Journal({"window Opening SettingsWindow", "window OnOpenWindow SettingsWindow",
                               "window Opening Languages", "window OnOpenWindow Languages",
                               "window Opening Credits", "window OnOpenWindow Credits"}));
    EXPECT_EQ(Stack(), "Credits[Open]\nLanguages[Close]\nSettingsWindow[Close]\n");
}

TEST_F(WindowManagerTest, OpeningTheShownWindowAgainReopensItWithTheNewParametersInItsPlace) {
    auto first = std::make_shared<Marvolt::UI::ViewParam>();
    auto second = std::make_shared<Marvolt::UI::ViewParam>();
    Open(WindowID::SettingsWindow, first);
    Settle();
    Take();
    Open(WindowID::SettingsWindow, second);
    // The window has to close before it can come back with the new parameter, and it keeps its
    // entry on the stack meanwhile.
    EXPECT_EQ(Stack(), "SettingsWindow[Close]\n");
    Settle();
    // The close in between is not announced: a listener sees a second opening with no OnClose
    // before it.
    EXPECT_EQ(Take(), Journal({"window Opening SettingsWindow", "window OnOpenWindow SettingsWindow"}));
    EXPECT_EQ(Shown(WindowID::SettingsWindow)->param, second);
    EXPECT_EQ(Stack(), "SettingsWindow[Open]\n") << "on the stack once";
    WindowManager::CloseLast();
    Settle();
    EXPECT_TRUE(WindowManager::IsStackEmpty()) << "one close takes it away";
    EXPECT_EQ(Take(), Journal({"menu OnFocused Unregistered", "window OnClose SettingsWindow"}));
}

TEST_F(WindowManagerTest, CloseAllWindowAnimatesOnlyTheTopThenRunsItsCompletion) {
    MakeMenus();
    OpenSettled({WindowID::SettingsWindow, WindowID::Languages, WindowID::Credits});
    auto* settings = Shown(WindowID::SettingsWindow);
    auto* languages = Shown(WindowID::Languages);
    bool belowShown = false;
    EXPECT_TRUE(WindowManager::CloseAllWindow([this] { journal.push_back("completion"); }));
    EXPECT_EQ(Take(), Journal({"menu OnFocused Game"}));
    // Steps frame by frame instead of settling, so that a window shown for even one frame is
    // noticed; belowShown stays true once set.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        belowShown =
            belowShown || settings->gameObject()->activeSelf() || languages->gameObject()->activeSelf();
    }
    EXPECT_FALSE(belowShown) << "the windows below are never shown again";
    // Credits, the top, is the one window of the three that announces its close, and the
    // completion runs after that notice.
    EXPECT_EQ(Take(), Journal({"window OnClose Credits", "completion"}));
    EXPECT_TRUE(WindowManager::IsStackEmpty());
}

TEST_F(WindowManagerTest, ARefusedCloseAllWindowSaysSoAndRunsNoCompletion) {
    int completions = 0;
    // The same counter goes into all four calls below. Three are refused, so it must end at 1.
    auto count = [&] {
        ++completions;
    };
    EXPECT_FALSE(WindowManager::CloseAllWindow(count)) << "no window";
    Open(WindowID::SettingsWindow);
    EXPECT_FALSE(WindowManager::CloseAllWindow(count)) << "the window still opens";
    // A refusal during the opening logs the same line as a refused Close of that window.
    EXPECT_EQ(logs->Count(LogLevel::Info, "Window SettingsWindow already closed"), 1);
    Settle();
    // Settling has given a completion kept from a refused call its chance to run; none did.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(WindowManager::CloseAllWindow(count));
    EXPECT_FALSE(WindowManager::CloseAllWindow(count)) << "the window already closes";
    Settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(WindowManagerTest, ASecondWindowOfAnIdStaysOutAndTheDumpsNameEveryWindow) {
    OpenSettled({WindowID::SettingsWindow, WindowID::Languages});
    // This window wakes with an id that is already taken. The first one keeps the id, and the
    // newcomer is reported and left out.
    auto* twin = MakeView<Settings>("SettingsWindow");
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Window SettingsWindow already registered"), 1);
    EXPECT_NE(WindowManager::Get(WindowID::SettingsWindow), twin);
    // This dump covers the registered windows, not the stack, and here Settings comes first
    // although Languages is on top.
    EXPECT_EQ(WindowManager::DictionaryToString(), "SettingsWindow[Close]\nLanguages[Open]\n");
    // Without an id, the window is found by its type.
    EXPECT_EQ(WindowManager::Get<Languages>(), Shown(WindowID::Languages));
    EXPECT_EQ(WindowManager::TopName(), "Languages");
}

} // namespace
