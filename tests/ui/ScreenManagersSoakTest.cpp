// Ten thousand random opens, closes and backs over small screens of every kind, stepped
// through their animations: every queue and stack stays consistent with what is on screen,
// no screen opens or closes for longer than its animation, and backs empty the stacks.

#include "ManagerTestScene.h"
#include "foundation/GameAnswers.h"
#include "ui/BackManager.h"
#include "ui/DialogData.h"

#include <deque>
#include <map>
#include <random>
#include <sstream>

using manager_test::RecordingPopup;
using manager_test::TestBoosterDialog;
using manager_test::TestTutorialWindow;
using Marvolt::UI::View;
using Marvolt::UI::ViewParam;

namespace {

// The longest open or close of a screen: a popup's blur and mentor (0.2 s and 0.35 s), a
// window's blur and show (0.5 s), a menu fade (0.2 s each way), a slide (0.25 s); with a
// frame of slack.
constexpr float LongestAnimation = 0.55f + 1.0f / 60;

// Sends random requests to the managers and keeps its own record beside them: now is the time,
// moving holds the start of each open or close still running, and failures collects what goes
// wrong inside callbacks, where a fatal assertion would leave only the callback and not the test.
// Inconsistency compares the managers' stacks with the views themselves.
class ScreenManagersSoakTest : public manager_test::ManagerScene {
protected:
    void SetUp() override {
        ManagerScene::SetUp();
        MakeMenus();
        MakeSideMenus();
        AddTemplates();
        for (WindowID id : windowIds)
            Watch(WindowManager::Get(id), ToString(id), true);
        for (PopupID id : popupIds)
            Watch(PopupManager::Get(id), ToString(id), true);
        for (View* menu : std::initializer_list<View*>{game, mainScreen, leagueMap})
            Watch(menu, menu->gameObject()->name(), true);
        for (View* side : std::initializer_list<View*>{gameplay, store, missions})
            Watch(side, side->gameObject()->name(), false); // a slide never ends a side menu's open
        tutorial = WindowManager::Get<TestTutorialWindow>(WindowID::Tutorial);
        booster = PopupManager::Get<TestBoosterDialog>(PopupID::UseUndoDialog);
        update = PopupManager::Get<RecordingPopup>(PopupID::UpdateDialog);
    }
    void TearDown() override {
        // The installed answers hold a reference to this fixture's tutorialCompleted, so they have
        // to go before the fixture does.
        Marvolt::GameAnswers::Install(nullptr);
        ManagerScene::TearDown();
    }

    // Notes when each open and close of the screen starts and ends.
    void Watch(View* view, const std::string& name, bool opensEnd) {
        ASSERT_NE(view, nullptr) << name;
        // An opening whose end is never signalled must not be noted at all: its entry would stay
        // in moving and be reported as too long.
        if (opensEnd) {
            view->Opening.Add([this, name] { Begin(name + " opening"); });
            view->Opened.Add([this, name] { End(name + " opening"); });
        }
        view->Closing.Add([this, name] { Begin(name + " closing"); });
        view->Closed.Add([this, name] { End(name + " closing"); });
    }
    void Begin(const std::string& what) {
        // Reports the overlap but still takes the new start time, so the later duration is that of
        // the newest run.
        if (moving.count(what))
            failures.push_back(what + " began again before it ended");
        moving[what] = now;
    }
    void End(const std::string& what) {
        auto it = moving.find(what);
        if (it == moving.end())
            return; // a menu's close ends in the step it begins
        // Kept only for the line printed at the end; the limit itself is checked in Frame.
        longest = std::max(longest, now - it->second);
        moving.erase(it);
    }
    void Frame() {
        // Callbacks inside the step read now before it advances, so a movement that begins in this
        // step is already one frame old at the check below.
        Step();
        now += 1.0f / 60;
        windowOpensWaited = std::max(windowOpensWaited, WindowManager::WaitingOpenCount());
        // Checks movements that are still running, so that one which never ends is caught as well;
        // End alone would never see it.
        for (const auto& [what, since] : moving)
            if (now - since > LongestAnimation + 1e-4f)
                failures.push_back(what + " for " + std::to_string(now - since) + " s");
    }

    // What stands on screen agrees with the stacks and the queue.
    std::string Inconsistency() const {
        // Menus: at rest the top of the stack alone is open; during a fade neither menu is.
        std::string top = MenuManager::TopName();
        // During a fade shouldBeOpen is false for each of the three, so a menu that opens too
        // early or closes too late is reported.
        for (View* v : std::initializer_list<View*>{game, mainScreen, leagueMap}) {
            auto* menu = static_cast<Marvolt::UI::Menu*>(v);
            const bool shouldBeOpen = !MenuManager::IsTransitionRunning() && ToString(menu->id()) == top;
            if (menu->IsOpen() != shouldBeOpen)
                return "menu " + ToString(menu->id()) + (menu->IsOpen() ? " open" : " not open") +
                       ", stack " + MenuManager::StackToString();
        }
        // Side menus: the same with the slide.
        for (View* v : std::initializer_list<View*>{gameplay, store, missions}) {
            auto* side = static_cast<Marvolt::UI::SideMenu*>(v);
            // An empty stack stands for the gameplay side menu, which shows when no other has been
            // opened over it.
            SideMenuID shown = SideMenuManager::IsStackEmpty() ? SideMenuID::Gameplay : TopSide();
            // While CanOpen is false a slide is running, and then none of the three may count as
            // open.
            const bool shouldBeOpen = SideMenuManager::CanOpen() && side->id() == shown;
            if (side->IsOpen() != shouldBeOpen)
                return "side menu " + ToString(side->id()) + (side->IsOpen() ? " open" : " not open");
        }
        // Windows: only the top may be open; a window that waits below is closed and parked
        // off screen, unless it is still closing to make room.
        const WindowID topWindow = WindowManager::Opened();
        for (WindowID id : windowIds) {
            auto* window = WindowManager::Get(id);
            // The state has to be Close as soon as a window is no longer on top, even if its
            // closing animation still runs.
            if (id != topWindow && window->state != ViewState::Close)
                return "window " + ToString(id) + " open below the top";
            const bool parked = window->transform()->position().x == 1000;
            // A window below the top may be active and on screen only while its own open or close
            // is noted in moving; otherwise it must be inactive or parked at x 1000.
            if (id != topWindow && window->gameObject()->activeSelf() && !parked &&
                !moving.count(ToString(id) + " closing") && !moving.count(ToString(id) + " opening"))
                return "window " + ToString(id) + " shown off the top";
        }
        // An open may wait only while the top window is moving. With an empty stack or a fully
        // open top window there is no animation left whose end could start it.
        if (WindowManager::WaitingOpenCount() > 0 &&
            (WindowManager::IsStackEmpty() || WindowManager::IsOpen(topWindow)))
            return "an open waits while the windows are at rest";
        // Popups: one shown at a time, the head; an id at most once unless it may stand twice.
        std::map<PopupID, int> queued;
        // The queue prints one entry per line with the head first, each beginning with its id and
        // a bracket.
        std::istringstream queue(PopupManager::StackToString());
        std::string line;
        bool head = true;
        while (std::getline(queue, line)) {
            PopupID id = IdOf(line);
            if (++queued[id] > 1 && id != PopupID::Monolog)
                return "popup " + line + " twice in the queue";
            // Entries behind the head must print as [Close]. One with the head's id is let
            // through, since a second Monolog may print the state of the one being shown.
            if (!head && id != PopupManager::Head().id() && line.find("[Close]") == std::string::npos)
                return "popup " + line + " shown while waiting";
            head = false;
        }
        return "";
    }
    static SideMenuID TopSide() {
        // Finds the id that the printed stack begins with; rfind from position 0 tests the start
        // only. The "[" keeps an id from matching a longer one that starts with the same letters.
        for (SideMenuID id : {SideMenuID::Store, SideMenuID::Missions, SideMenuID::Gameplay})
            if (SideMenuManager::StackToString().rfind(ToString(id) + "[", 0) == 0)
                return id;
        return SideMenuID::Gameplay;
    }
    PopupID IdOf(const std::string& entry) const {
        for (PopupID id : popupIds)
            if (entry.rfind(ToString(id) + "[", 0) == 0)
                return id;
        // Two entries with unknown ids both land here, so Inconsistency reports the second as a
        // duplicate.
        return PopupID::Unregistered;
    }

    // Asks for something at random and says what.
    std::string RandomRequest(std::mt19937& random) {
        auto pick = [&](auto& list) {
            return list[random() % std::size(list)];
        };
        // Half of the requests carry parameters and half pass null, so the managers meet both.
        auto param = random() % 2 ? std::make_shared<ViewParam>() : nullptr;
        // The sixteen numbers are equally likely. Opening a window, opening a popup and going back
        // have two each, so they come up twice as often as the others.
        switch (random() % 16) {
        case 0: {
            MenuID id = pick(menuIds);
            MenuManager::Open(id, param);
            return "menu Open " + ToString(id);
        }
        case 1:
            MenuManager::OpenMainMenu();
            return "menu OpenMainMenu";
        case 2:
            if (random() % 2) {
                MenuManager::CloseLast();
                return "menu CloseLast";
            } else {
                MenuID id = pick(menuIds);
                MenuManager::Close(id);
                return "menu Close " + ToString(id);
            }
        case 3: {
            SideMenuID id = pick(sideIds);
            if (random() % 2) {
                SideMenuManager::Open(id);
                return "side Open " + ToString(id);
            }
            SideMenuManager::Open(id, param);
            return "side Open with parameters " + ToString(id);
        }
        case 4:
            if (random() % 2) {
                SideMenuManager::OpenGameplaySideMenu();
                return "side OpenGameplaySideMenu";
            }
            SideMenuManager::CloseLast();
            return "side CloseLast";
        case 5:
        case 6: {
            WindowID id = pick(windowIds);
            WindowManager::Open(id, param);
            return "window Open " + ToString(id);
        }
        case 7:
            if (random() % 2) {
                WindowManager::CloseLast();
                return "window CloseLast";
            } else {
                WindowID id = pick(windowIds);
                WindowManager::Close(id);
                return "window Close " + ToString(id);
            }
        case 8:
            // Counts only the calls that were accepted. Each of them owes one run of the callback,
            // which the end of the test compares.
            if (WindowManager::CloseAllWindow([this] { ++allClosed; }))
                ++allClosing;
            return "window CloseAllWindow";
        case 9:
        case 10: {
            PopupID id = pick(popupIds);
            // This dialog gets data of its own in place of the parameters drawn above, because
            // OnSkip is what counts its skips.
            if (id == PopupID::UseUndoDialog) {
                auto data = std::make_shared<Marvolt::UI::DialogData>();
                data->OnSkip = [this] {
                    ++skips;
                };
                param = std::make_shared<ViewParam>(data);
            }
            PopupManager::Open(id, param);
            return "popup Open " + ToString(id);
        }
        case 11:
            PopupManager::CloseLast();
            return "popup CloseLast";
        case 12:
        case 13:
            BackManager::Back();
            return "Back";
        case 14:
            // Opens nothing: this case and the next change how the screens answer later requests.
            booster->skip = random() % 2;
            // One time in three the dialog names HighLevelOpened as its next popup, otherwise
            // none.
            update->next = random() % 3 ? std::nullopt : std::optional<PopupID>(PopupID::HighLevelOpened);
            return std::string("the booster dialog ") + (booster->skip ? "skips" : "shows");
        case 15:
            // Half of the time the tutorial refuses to close, so closes and backs also meet a
            // window that stays.
            tutorial->canClose = random() % 2;
            tutorialCompleted = random() % 3 != 0;
            return std::string("the tutorial ") + (tutorialCompleted ? "complete" : "not complete");
        }
        // Not reached: the sixteen labels cover every remainder, and each of their branches
        // returns.
        return "";
    }

    // The id lists serve both sides of the test: requests pick from them, and the checks go
    // through them. An id added here also needs a screen made in SetUp.
    const WindowID windowIds[4] = {WindowID::SettingsWindow, WindowID::Languages, WindowID::Credits,
                                   WindowID::Tutorial};
    const PopupID popupIds[6] = {PopupID::UpdateDialog, PopupID::HighLevelOpened, PopupID::GameOverHeroUnlock,
                                 PopupID::ExitDialog,   PopupID::Monolog,         PopupID::UseUndoDialog};
    const MenuID menuIds[3] = {MenuID::Game, MenuID::Main, MenuID::LeagueMap};
    const SideMenuID sideIds[3] = {SideMenuID::Gameplay, SideMenuID::Store, SideMenuID::Missions};
    TestTutorialWindow* tutorial = nullptr;
    TestBoosterDialog* booster = nullptr;
    RecordingPopup* update = nullptr;
    bool tutorialCompleted = true;
    float now = 0;
    float longest = 0;
    // Keyed by the screen's name and the direction, such as "Tutorial closing", so an open and a
    // close of the same screen are timed apart.
    std::map<std::string, float> moving;
    std::vector<std::string> failures;
    int allClosing = 0, allClosed = 0, skips = 0, windowOpensWaited = 0;
};

TEST_F(ScreenManagersSoakTest, TenThousandRandomRequestsLeaveEveryStackAndQueueConsistent) {
    // The first-run tutorial's state as the soak sets it.
    struct TutorialAnswers : Marvolt::GameAnswers {
        explicit TutorialAnswers(const bool& completed) : completed(completed) {}
        bool IsTutorialCompleted() override { return completed; }
        // A reference, not a copy, so that a change RandomRequest makes to the fixture's flag
        // shows in the next answer.
        const bool& completed;
    };
    Marvolt::GameAnswers::Install(std::make_shared<TutorialAnswers>(tutorialCompleted));
    // The fixed seed makes a failure repeatable. The standard fixes this generator's sequence, and
    // the requests use plain remainders instead of distributions, whose results may differ between
    // libraries. An added or removed draw shifts all requests after it.
    std::mt19937 random(20241229);
    std::deque<std::string> recent; // the last requests, for a failure's message
    auto said = [&recent] {
        std::string text;
        for (const std::string& r : recent)
            text += "\n  " + r;
        return text;
    };
    for (int request = 0; request < 10000; ++request) {
        recent.push_back(RandomRequest(random));
        if (recent.size() > 12)
            recent.pop_front();
        // Looks before any frame has passed, so the stacks must already agree with the screens
        // when a request returns.
        ASSERT_EQ(Inconsistency(), "") << "after request " << request << said();
        // At least a quarter of the requests get no frame, so the next one arrives at the same
        // moment. The rest wait up to 23 frames, about 0.38 s, which is shorter than the longest
        // animation and lets requests land in the middle of one.
        const int frames = random() % 4 == 0 ? 0 : int(random() % 24);
        recent.back() += ", " + std::to_string(frames) + " frames";
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            ASSERT_EQ(Inconsistency(), "") << "request " << request << ", frame " << frame << said();
        }
        ASSERT_TRUE(failures.empty()) << "request " << request << ": " << failures.front() << said();
    }
    // Everything that was moving comes to rest; then backs close everything but the game
    // screen and its side menus.
    tutorial->canClose = true;
    // Ten seconds of frames, enough for a chain of waiting screens to play out one after another.
    for (int frame = 0; frame < 600; ++frame)
        Frame();
    // The message is evaluated only when the expectation fails, so begin is not read from an empty
    // map. The same holds for failures.front().
    EXPECT_TRUE(moving.empty()) << moving.begin()->first;
    EXPECT_EQ(WindowManager::WaitingOpenCount(), 0);
    int backs = 0;
    // The limit turns a back that closes nothing into a failed check instead of an endless loop.
    while (!BackManager::IsEmpty() && backs < 100) {
        BackManager::Back();
        ++backs;
        // One second is longer than the longest single open or close, so the next back normally
        // meets screens at rest.
        for (int frame = 0; frame < 60; ++frame)
            Frame();
    }
    EXPECT_TRUE(BackManager::IsEmpty())
        << "after " << backs << " backs: popups " << PopupManager::StackToString() << ", windows "
        << WindowManager::StackToString() << ", menus " << MenuManager::StackToString();
    EXPECT_EQ(Inconsistency(), "");
    EXPECT_TRUE(failures.empty()) << failures.front();
    // Backs stop at the game menu: the back manager counts as empty while that menu is still open.
    EXPECT_TRUE(MenuManager::IsOpen(MenuID::Game));
    EXPECT_EQ(allClosed, allClosing) << "every CloseAllWindow that started ran its completion";
    // This and the next check make sure that the random mix really reached the cases it is meant
    // to cover. The next one needs at least two window opens waiting at the same time.
    EXPECT_GT(skips, 0) << "the booster dialog was skipped now and then";
    EXPECT_GT(windowOpensWaited, 1) << "window opens came during animations";
    EXPECT_FALSE(logs->Has(engine::LogLevel::Error, ""));
    std::printf("longest open or close: %.3f s\n", longest);
}

} // namespace
