// When the store's strip opens the special-offer window: once a launch, at the start of play
// (the visit check's GameStart), only while every condition holds, after a side menu open at
// that moment has closed; the hide delay of the strip is 1 s from then on.

#include "store/screens/UISpecialOffers.h"

#include "board/LiveBoard.h"
#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteData.h"
#include "services/StatisticsController.h"
#include "store/SpecialOfferViews.h"
#include "store/SpecialOffers.h"
#include "store/screens/SpecialOfferWindow.h"
#include "store/screens/UISideStore.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/SideMenuManager.h"
#include "ui/WindowManager.h"

#include "foundation/TimeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using namespace board_testing;
using namespace Marvolt::Brickmoor::StoreSystem;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Starts with every condition for the window met, so that a test only has to spoil the one it is
// about. The board, the side store with its offer strip and the window are all built here, but no
// offer runs until RunTheOffers is called.
class SpecialOfferWindowOpeningTest : public LiveBoard {
protected:
    void SetUp() override {
        LiveBoard::SetUp();
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsMovieTutorialCompleted(true);
        Tutorial::SetIsEasyMissionCompleted(true);
        // Unlike the three flags above, this one has to be false for the window to open.
        Tutorial::SetIsFirstStartGameBeforeTutorials(false);
        // A tournament that starts now counts as running; the "tournament over" case moves this
        // start into the past.
        Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
        SpecialOfferViews::Register();
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back({{"template", TwoOfferView::TemplateName}, {"count", 0}});
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson({{"objects", objects}}));
        auto* strip = engine::GameObject::Create("SideMenus");
        store = Marvolt::Brickmoor::UI::UISideStore::Build(strip->transform(), 30);
        // The strip is a component on the same object as the side store, so it is fetched from
        // there instead of being built separately.
        offers = store->gameObject()->GetComponent<UISpecialOffers>();
        Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
        SpecialOfferWindow::Build(nullptr);
        // A group to merge at the top left.
        Fill({{Tile(1, 1), Tile(1, 1), Tile(2, 2), Tile(3, 3)},
              {Tile(2, 4), Tile(3, 5), Tile(1, 6), Tile(2, 7)},
              {Tile(3, 2), Tile(1, 3), Tile(2, 4), Tile(3, 5)},
              {Tile(1, 6), Tile(2, 7), Tile(3, 8), Tile(1, 9)}});
    }
    // Starts the offer cycle and gives the strip time to show its offer. A failed assertion here
    // leaves only this helper, so the calling test would still carry on.
    void RunTheOffers() {
        SpecialOffersSystem::SpecialOffers::Run();
        Advance(1.2f);
        ASSERT_TRUE(UISpecialOffers::SpecialOfferShowed());
    }
    // Whether the window opens within a second; it is closed again.
    bool WindowOpens() {
        // Stops at the first step that finds the window open. A false result means that all 60
        // steps went by, so an opening with a short delay is not missed.
        for (int i = 0; i < 60 && !WindowManager::IsOpen(WindowID::SpecialOfferWindow); ++i)
            Step();
        if (!WindowManager::IsOpen(WindowID::SpecialOfferWindow))
            return false;
        WindowManager::Close(WindowID::SpecialOfferWindow);
        // Waits until the closed window is no longer the manager's opened one, so that the next
        // call cannot take it for a new opening. The limit of 60 steps keeps a window that fails
        // to close from hanging the test.
        for (int i = 0; i < 60 && WindowManager::Opened() == WindowID::SpecialOfferWindow; ++i)
            Step();
        return true;
    }
    // Raises the start of play directly, without going through a visit check, then steps twice so
    // that the reaction can begin.
    void GameStart() {
        StatisticsController::GameStart().SafeInvoke();
        Step(2);
    }

    Marvolt::Brickmoor::UI::UISideStore* store = nullptr;
    UISpecialOffers* offers = nullptr;
};

TEST_F(SpecialOfferWindowOpeningTest, TheWindowOpensOnceALaunchAtTheStartOfPlay) {
    RunTheOffers();
    EXPECT_EQ(offers->DelayBeforeOfferHide(), 0);
    GameStart();
    // The delay goes from 0 to 1 with the start of play itself, before the window has been seen
    // open.
    EXPECT_EQ(offers->DelayBeforeOfferHide(), 1);
    EXPECT_TRUE(WindowOpens());
    // The conditions still hold here, so only the opening already made in this launch can keep the
    // window shut.
    GameStart();
    EXPECT_FALSE(WindowOpens());
}

TEST_F(SpecialOfferWindowOpeningTest, AnyConditionMissingKeepsTheWindowShutAndWaitsForTheNextStart) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"movie tutorial", [] { Tutorial::SetIsMovieTutorialCompleted(false); },
         [] {
             Tutorial::SetIsMovieTutorialCompleted(true);
         }},
        {"push reward", [] { StatisticsController::Instance().NeedGivePushReward = true; },
         [] {
             StatisticsController::Instance().NeedGivePushReward = false;
         }},
        {"first start", [] { Tutorial::SetIsFirstStartGameBeforeTutorials(true); },
         [] {
             Tutorial::SetIsFirstStartGameBeforeTutorials(false);
         }},
        {"easy mission", [] { Tutorial::SetIsEasyMissionCompleted(false); },
         [] {
             Tutorial::SetIsEasyMissionCompleted(true);
         }},
        {"tournament over",
         [] {
             // 24 * 30 hours puts the start 30 days back, which is long enough for the tournament
             // to count as over.
             Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() -
                                                           std::chrono::hours(24 * 30));
         },
         [] {
             Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
         }},
    };
    RunTheOffers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the condition is broken before the start of play and mended only
        // after the full wait, so each case has exactly one condition missing while the window
        // could open.
        c.spoil();
        GameStart();
        EXPECT_FALSE(WindowOpens());
        c.mend();
    }
    // With everything mended, a new start opens the window. This also shows that the five failed
    // starts did not use up the launch's single opening.
    GameStart();
    EXPECT_TRUE(WindowOpens());
}

TEST_F(SpecialOfferWindowOpeningTest, WithASideMenuOpenTheWindowWaitsForItToClose) {
    RunTheOffers();
    SideMenuManager::Open(SideMenuID::Store);
    // Gives the menu time to open; the assertion below makes sure that the test does not go on
    // with an empty stack, where the window would have nothing to wait for.
    Step(40);
    ASSERT_FALSE(SideMenuManager::IsStackEmpty());
    GameStart();
    EXPECT_FALSE(WindowOpens());
    // No second start of play is raised: the opening asked for earlier is kept while the menu is
    // open and carried out once it has closed.
    SideMenuManager::CloseLast();
    EXPECT_TRUE(WindowOpens());
}

} // namespace
