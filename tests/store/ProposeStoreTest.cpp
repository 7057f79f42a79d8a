// The store's proposal window: when it arms itself, the moment it opens, at most once an
// arming, and where its store button leads.

#include "store/screens/ProposeStore.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "board/StepEventArgs.h"
#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "heroes/StoreHeroesController.h"
#include "services/StatisticsController.h"
#include "settings/Settings.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/FrameTestScene.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

// The store side menu, keeping what it was opened with.
class StoreStandIn : public Marvolt::UI::SideMenu {
public:
    // Keeps a copy first, because the move leaves param empty. opened stays null until the menu is
    // opened with a parameter, which is how a test sees that the store has not been opened yet.
    void Open(Marvolt::UI::ViewParamPtr param) override {
        opened = param;
        SideMenu::Open(std::move(param));
    }
    Marvolt::UI::ViewParamPtr opened;
};

class ProposeStoreScene : public frame_test::FrameScene {
protected:
    // The window type is registered and listed in the pool before Make asks for it by preloading.
    // By default the rate-me window is not due and the board has a group to match, so a case
    // changes only what it needs.
    void SetUp() override {
        FrameScene::SetUp();
        MakeWindowFrame();
        ProposeStore::Register();
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson({{"WindowList", {"ProposeStore"}}}));
        StartWindowDue(false);
        board = engine::GameObject::Create("Board", nullptr, false)->AddComponent<Board>();
        Board::IsNothingMatching = false;
    }
    // IsNothingMatching is static and would otherwise carry over into the next test.
    void TearDown() override {
        Board::IsNothingMatching = false;
        FrameScene::TearDown();
    }
    // A new game that is a multiple of the rate-me interval makes the rate-me window due.
    static void StartWindowDue(bool due) {
        auto& settings = Marvolt::Brickmoor::Settings::Instance();
        // Zero is a multiple of any interval, so it makes the window due, and 1 does not. The
        // check below confirms it; when it fails, ASSERT_EQ leaves only this helper, not the
        // calling test.
        settings.Data().NewGameCount = due ? 0 : 1;
        ASSERT_EQ(settings.MustShowSubscriptionOrRateWindow(), due);
    }
    // The tutorial's end, the free card and the tournament's end as the case has them, then
    // the window made as the game makes it at the start of play.
    ProposeStore* Make(bool tutorialComplete, bool freeCard, bool tournamentEnded) {
        // The three states are set before the window is made, because the tests read whether it is
        // armed straight after Make.
        Tutorial::SetIsCompleted(tutorialComplete);
        StoreHeroesController::Instance().SetFreeHeroAvailable(freeCard);
        Tournament::Instance().SetIsTournamentEnded(tournamentEnded);
        // The cast gives null when no window was made or it has another type, so callers check the
        // result before using it.
        auto* window = dynamic_cast<ProposeStore*>(WindowManager::PreloadWindow(WindowID::ProposeStore));
        Step();
        return window;
    }
    // Raises the GameStart event of StatisticsController, which is not the board's event of the
    // same name. The window reacts to the two differently.
    void VisitCheckDone() {
        StatisticsController::GameStart().SafeInvoke();
        Step();
    }
    // Raises the board's own start event, as for a new game.
    void GameStart() {
        Board::GameStart().SafeInvoke(*board, GameStartEventArgs::NewGame());
        Step();
    }
    void StepDone() {
        Board::StepComplete().SafeInvoke(StepEventArgs{});
        Step();
    }
    // More than a query: it lets a second pass so that a window on its way can finish opening.
    // Calling it therefore moves the scene's time forward.
    bool Shown() {
        Advance(1.0f);
        return WindowManager::Opened() == WindowID::ProposeStore;
    }
    // Waits for the closing to finish, so that a later Shown can only be true for a new opening.
    void CloseIt() {
        WindowManager::Close(WindowID::ProposeStore);
        Advance(1.0f);
    }

    Board* board = nullptr;
};

// The two conditions for arming. The name becomes the last part of the test's name.
struct ArmCase {
    const char* name;
    bool tutorialComplete, freeCard;
};

class ProposeStoreArmingTest : public ProposeStoreScene, public testing::WithParamInterface<ArmCase> {};

// The tournament is still running here, and all three events are sent, so none of them may open a
// window that was not armed.
TEST_P(ProposeStoreArmingTest, WithoutTheTutorialOrAFreeCardNothingIsArmed) {
    ProposeStore* window = Make(GetParam().tutorialComplete, GetParam().freeCard, false);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsArmed());
    VisitCheckDone();
    GameStart();
    StepDone();
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposeStoreArmingTest,
                         testing::Values(ArmCase{"TutorialRunning", false, true},
                                         ArmCase{"NoFreeCard", true, false}),
                         [](const testing::TestParamInfo<ArmCase>& info) {
                             return std::string(info.param.name);
                         });

// When it opens: the event that must come first, and whether the visit check alone opens it.
struct MomentCase {
    // The state set before the window is made, and the one event that should then open it.
    const char* name;
    bool tournamentEnded, startWindowDue, boardStuck;
    // Which event shows it: 'v' the visit check, 'g' the board's game start, 's' a step.
    char shownBy;
};

class ProposeStoreMomentTest : public ProposeStoreScene, public testing::WithParamInterface<MomentCase> {};

// Sends an event that must not open the window, then the one that must. After closing it sends all
// three again to show that one arming gives one opening.
TEST_P(ProposeStoreMomentTest, ItOpensAtItsMomentAndOnlyOnce) {
    const MomentCase& c = GetParam();
    // Both settings are made before Make, so the window finds them in place from its start.
    StartWindowDue(c.startWindowDue);
    Board::IsNothingMatching = c.boardStuck;
    ProposeStore* window = Make(true, true, c.tournamentEnded);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsArmed());
    if (c.shownBy != 'v') {
        if (c.shownBy == 'g') {
            // With the tournament ended the visit check is not waited for.
            VisitCheckDone();
            EXPECT_FALSE(Shown()) << "not at the visit check";
            GameStart();
        } else {
            // The visit check comes first but finds nothing to match, so the window is held back.
            // The flag is still set when the step arrives, so the step itself is enough to open
            // it.
            VisitCheckDone();
            EXPECT_FALSE(Shown()) << "no group on the board";
            StepDone();
        }
    } else {
        // The opposite order: the board starts first, and the window must still wait for the visit
        // check.
        GameStart();
        EXPECT_FALSE(Shown()) << "not before the visit check";
        VisitCheckDone();
    }
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(window->IsArmed());
    CloseIt();
    VisitCheckDone();
    GameStart();
    StepDone();
    EXPECT_FALSE(Shown()) << "once an arming";
}

// The first and third rows differ only in startWindowDue, which moves the opening from the board's
// start to the visit check. The second and fourth differ only in boardStuck, which moves it from
// the visit check to the next step.
INSTANTIATE_TEST_SUITE_P(Cases, ProposeStoreMomentTest,
                         testing::Values(MomentCase{"TournamentEnded", true, false, false, 'g'},
                                         MomentCase{"TournamentRunning", false, false, false, 'v'},
                                         MomentCase{"StartWindowDue", true, true, false, 'v'},
                                         MomentCase{"NoGroupAfterTheVisitCheck", false, false, true, 's'}),
                         [](const testing::TestParamInfo<MomentCase>& info) {
                             return std::string(info.param.name);
                         });

class ProposeStoreTest : public ProposeStoreScene {};

TEST_F(ProposeStoreTest, ItsButtonOpensTheStoreAtTheChestsAndAnyOtherCloseNothing) {
    Marvolt::UI::ScopedScreen<StoreStandIn> mark{Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Store)};
    auto* store = engine::GameObject::Create("Store")->AddComponent<StoreStandIn>();
    ProposeStore* window = Make(true, true, false);
    ASSERT_TRUE(window);
    // Opens the window directly, without waiting for any of the game's events.
    ProposeStore::OpenProposeStore();
    ASSERT_TRUE(Shown());
    CloseIt();
    EXPECT_FALSE(store->opened) << "closed by its close button or the back action";

    ProposeStore::OpenProposeStore();
    ASSERT_TRUE(Shown());
    const engine::Vector3 at = window->InStoreButton->transform()->position();
    Tap({at.x, at.y});
    EXPECT_FALSE(store->opened) << "not before the window has closed";
    // Long enough for the window to close and for the store, which follows it, to open.
    Advance(1.5f);
    EXPECT_NE(WindowManager::Opened(), WindowID::ProposeStore);
    ASSERT_TRUE(store->opened);
    // The key tells the store to start at the chests, so an opening without it would not be
    // enough.
    EXPECT_TRUE(store->opened->ContainsKey("ToChests"));
}

} // namespace
