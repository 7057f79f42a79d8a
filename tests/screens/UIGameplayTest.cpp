// The game screen's menu: menus and side menus open only while the board takes taps, the tabs
// slide their side menus in, and the banner is asked for once, at the 30th settled step after
// the first-run tutorial, and only when the game is online then.

#include "screens/UIGameplay.h"

#include "board/Board.h"
#include "board/StepEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "services/FakeAdNetwork.h"
#include "store/MembershipState.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::LogLevel;
using Marvolt::Brickmoor::Tutorials::Tutorial;

class CountingAds : public Services::Advertisements {
public:
    // The counter is not owned and must outlive this object, because every request writes through
    // the pointer.
    explicit CountingAds(int* banners) : banners_(banners) {}
    void ShowBanner() override { ++*banners_; }

private:
    int* banners_;
};

class UIGameplayTest : public testing_support::EngineFixture {
protected:
    // The counting service goes in before the screen is built, so no banner request can reach
    // another one. The two steps let the screen start up before a test touches it.
    void SetUp() override {
        EngineFixture::SetUp();
        Services::AdvertisementService::Replace(std::make_unique<CountingAds>(&banners));
        game = UIGameplay::Build();
        game->gameObject()->SetActive(true);
        Step(2);
    }
    // A settled step of the board, as the board reports it.
    void SettledStep() { Board::StepComplete().SafeInvoke(StepEventArgs{}); }

    UIGameplay* game = nullptr;
    int banners = 0;
};

TEST_F(UIGameplayTest, ItIsTheMainMenuWithTheHudAsTheGameplaySideMenu) {
    EXPECT_EQ(MenuManager::mainMenuId(), MenuID::Game);
    EXPECT_EQ(MenuManager::mainMenu(), game);
    EXPECT_EQ(SideMenuManager::gameplaySideMenu(), UISideGameplay::Instance());
    EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Gameplay);
}

TEST_F(UIGameplayTest, OpeningWhileTapsAreBlockedSaysCannotOpenAndOpensNothing) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a side menu",
         [this] {
             game->OpenSideMenu(SideMenuID::Store);
         }},
        {"a menu",
         [this] {
             game->OpenMenu(MenuID::LeagueMap);
         }},
    };
    for (const Case& c : cases) {
        // Holds are not counted: the loop holds taps twice, and the single release after it is
        // enough for the store tab to work.
        Board::HoldTaps();
        // The log keeps the lines of earlier cases, so each refusal is measured as one more than
        // before.
        const int before = logs->Count(LogLevel::Info, "Cannot open");
        c.open();
        // Time for a slide to show itself, had one been started in spite of the refusal.
        Step(30);
        EXPECT_EQ(logs->Count(LogLevel::Info, "Cannot open"), before + 1) << c.name;
        EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Gameplay) << c.name;
    }
    Board::ReleaseTaps();
    game->StoreButton->OnClick.SafeInvoke();
    Step(60);
    EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Store) << "the store tab slides the store in";
    // The same rule in the other direction: with the store open and taps held, the game tab must
    // not bring the HUD back.
    Board::HoldTaps();
    game->GameplayButton->OnClick.SafeInvoke();
    Step(60);
    EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Store)
        << "nor does a tab while taps are blocked";
    Board::ReleaseTaps();
    game->GameplayButton->OnClick.SafeInvoke();
    Step(60);
    EXPECT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Gameplay) << "the game tab brings the HUD back";
}

TEST_F(UIGameplayTest, TheMenuButtonWithoutAMainMenuLeavesTapsAllowed) {
    Board::ReleaseTaps();
    // No main menu is registered here, so the request ends in an info line. Taps must stay
    // allowed, since no menu opens whose closing could give them back.
    game->MenuButton->OnClick.SafeInvoke();
    Step();
    EXPECT_TRUE(Board::CanTap);
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0);
    EXPECT_TRUE(logs->Has(LogLevel::Info, "Unregistered menu")) << "the main menu was asked for";
}

TEST_F(UIGameplayTest, TheBannerIsAskedForOnceAtTheThirtiethStepAfterTheTutorial) {
    // The online check is a replaceable function, so the result doesn't hang on the machine's real
    // connection.
    game->internetCheck = [] {
        return true;
    };
    Tutorial::SetIsCompleted(false);
    // Were these ten counted, the 29 steps below would reach 39 and the banner would come too
    // early.
    for (int i = 0; i < 10; ++i)
        SettledStep();
    EXPECT_EQ(game->StepCount(), 0) << "steps during the tutorial do not count";
    Tutorial::SetIsCompleted(true);
    for (int i = 0; i < 29; ++i)
        SettledStep();
    EXPECT_EQ(banners, 0) << "29 steps";
    SettledStep();
    EXPECT_EQ(banners, 1) << "the 30th step";
    EXPECT_TRUE(game->BannerRequested());
    // A hundred more steps would pass 60, 90 and 120, so a banner repeated at every 30th step
    // would be noticed. The count itself stops at 30.
    for (int i = 0; i < 100; ++i)
        SettledStep();
    EXPECT_EQ(banners, 1) << "never again in the run";
    EXPECT_EQ(game->StepCount(), 30) << "nor are more steps counted";
}

TEST_F(UIGameplayTest, TheNetworksBannerComesAtTheThirtiethStepForNeitherMembersNorPayers) {
    struct Case {
        const char* name;
        bool member;
        bool paid;
        int shown;
    };
    const Case cases[] = {
        {"a member", true, false, 0},
        {"a player who has paid", false, true, 0},
        {"anyone else", false, false, 1},
    };
    for (const Case& c : cases) {
        // This replaces the counting service, so banners stays untouched here and the network's
        // own record is read.
        services_testing::FakeAdNetwork* network = services_testing::InstallAdService();
        // The purchase is recorded on the service just installed, so it has to come after the
        // installation.
        if (c.paid)
            services_testing::AdService().SetIAPBought();
        MembershipState::Instance().SetIsMember(c.member);
        // Set in every pass, because SetUp builds a new screen that doesn't have this function.
        game->internetCheck = [] {
            return true;
        };
        Tutorial::SetIsCompleted(true);
        for (int i = 0; i < 29; ++i)
            SettledStep();
        EXPECT_EQ(network->Count("Show Banner"), 0) << c.name << ": 29 steps";
        SettledStep();
        EXPECT_EQ(network->Count("Show Banner"), c.shown) << c.name << ": the 30th step";
        // Takes the steps to 60, where a second request would show if the rule were every 30
        // steps.
        for (int i = 0; i < 30; ++i)
            SettledStep();
        EXPECT_EQ(network->Count("Show Banner"), c.shown) << c.name << ": not again at 60";
        // The next case from nothing, its record file too.
        TearDown();
        SetUp();
    }
}

TEST_F(UIGameplayTest, OfflineAtTheThirtiethStepTheBannerIsNeverAskedFor) {
    bool online = false;
    // Captured by reference, so the change to online further down is seen by any later check.
    game->internetCheck = [&online] {
        return online;
    };
    Tutorial::SetIsCompleted(true);
    for (int i = 0; i < 30; ++i)
        SettledStep();
    // The connection is asked about only at the 30th step. Coming online afterwards doesn't make
    // up for it, and the request stays marked as not made.
    online = true;
    for (int i = 0; i < 60; ++i)
        SettledStep();
    EXPECT_EQ(banners, 0);
    EXPECT_FALSE(game->BannerRequested());
}

TEST_F(UIGameplayTest, SettingTheCountTo30AsksForTheBanner) {
    game->internetCheck = [] {
        return true;
    };
    // The request hangs on the count reaching 30, not on the step event: setting the number
    // directly is enough.
    game->SetStepCount(30);
    EXPECT_EQ(banners, 1);
}

TEST_F(UIGameplayTest, TheSettingsVariantOfTheMenuButtonComesAndGoesWithTheTournamentLayout) {
    // The tournament layout is switched on first and off second, so the last two checks also show
    // that the bottom bar comes back.
    UISideGameplay::Instance()->HideUiForTournament(false);
    EXPECT_TRUE(game->SettingsVariant());
    EXPECT_FALSE(UISideGameplay::Instance()->GuiBottomTransform->gameObject()->activeSelf());
    UISideGameplay::Instance()->ShowUIForTournament();
    EXPECT_FALSE(game->SettingsVariant());
    EXPECT_TRUE(UISideGameplay::Instance()->GuiBottomTransform->gameObject()->activeSelf());
}

TEST_F(UIGameplayTest, BackOnTheBareGameScreenAsksWhetherToQuitOnlyWhenTapsAreAllowed) {
    struct Case {
        const char* name;
        bool tutorialDone, canTap;
        bool asked;
    } cases[] = {
        {"during the tutorial", false, true, false},
        {"while the board moves", true, false, false},
        {"on the bare game screen", true, true, true},
    };
    for (const Case& c : cases) {
        Tutorial::SetIsCompleted(c.tutorialDone);
        // Set either way in each case, so a hold from the case before doesn't carry over.
        c.canTap ? Board::ReleaseTaps() : Board::HoldTaps();
        int asked = 0;
        // Both signals add to the same number, so one dialog may count twice; the check therefore
        // asks only for more than zero.
        PopupManager::Opening().Add([&asked](PopupID id) { asked += id == PopupID::ExitDialog; });
        PopupManager::OnOpen().Add([&asked](PopupID id) { asked += id == PopupID::ExitDialog; });
        game->OnBackPressed();
        // The dialog may still be waiting in the queue when back returns, so being queued counts
        // as asked too.
        const bool queued = PopupManager::IsExistOnQueue(PopupID::ExitDialog);
        EXPECT_EQ(queued || asked > 0, c.asked) << c.name;
        // Takes the quit dialog away again, so that it isn't taken for the answer of the next
        // case.
        PopupManager::CloseLast();
        Step(2);
    }
}

} // namespace
