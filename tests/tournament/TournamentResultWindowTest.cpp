// The tournament results: the place group's crystals, coins and chest by league (the remote
// table, the Ultimate's own, the tutorial's), the moved and the not-moved layouts, continue
// paying and saving once (a second tap or the back key does nothing), the claim, the close
// after the coins' flight or at once when none fly, the chest given with the left league's
// bonus hero, a table without the player's row, and the board's way on after the chest.

#include "LeagueTesting.h"

#include "chests/ChestFigure.h"
#include "chests/ChestPopup.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteSettings.h"
#include "foundation/Storage.h"
#include "heroes/Hero.h"
#include "store/CurrencyIndicator.h"
#include "store/CurrencyTemplates.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/TournamentResultPlayerInfoView.h"
#include "tournament/TournamentResultWindow.h"
#include "ui/BackManager.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tournament_testing;
using Marvolt::PoolObjects;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Fixture for the results tests. Finished puts the league's table into its ended state, Open shows
// the window on it, and StepUntilClosed runs frames until the stack is empty. A test calls
// Finished before Open, because the ranks and the ended flag must stand before the window shows.
class TournamentResultWindowTest : public LeagueFixture {
protected:
    void SetUp() override {
        LeagueFixture::SetUp();
        Prepare();
    }
    // Kept apart from SetUp because a restart in a derived fixture needs the same registrations,
    // pool, template and league again.
    void Prepare() {
        LeaderboardRows::Register();
        CurrencyTemplates::Register();
        // The counts are 0, so the idle rows counted in the pool test are rows that the window
        // itself took and gave back.
        PoolObjects::SetInstance(PoolObjects::FromJson(nlohmann::json::parse(R"({"objects": [
            {"template": "TournamentResultPlayerInfoView", "count": 0},
            {"template": "TournamentResultMarkedPlayerInfoView", "count": 0},
            {"template": "CoinFX", "count": 0}, {"template": "CrystalFX", "count": 0}]})")));
        TournamentResultWindow::BuildTemplate(nullptr);
        FirstLeague(MarchFirst(19));
    }
    void TearDown() override {
        // Saving runs in the background. Waiting here, for at most five seconds, lets a write that
        // a test started end before the base fixture takes its state down.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        LeagueFixture::TearDown();
    }
    // The player placed at rank in a finished table of the league.
    void Finished(LeagueType league, uint32_t rank) {
        // UsePlayer makes or reuses the row with UserId "0", and the player id is set to the same
        // "0" so that the window can find that row.
        UsePlayer(league);
        Tournament::SetPlayerId("0");
        // Opponents get scores from 100000 down in steps of 100. For rank 6 the first five take
        // 100000 to 99600, the player 99500 and the next opponent 99400.
        PlaceThePlayer(rank);
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // would still run on.
        ASSERT_EQ(Cache().PlayerToday->Rank, rank);
    }
    // Opens the results with an optional action, carried in the view parameter as the way on after
    // the window. The result can be null, so callers check it before use.
    TournamentResultWindow* Open(std::function<void()> action = nullptr) {
        auto param = std::make_shared<Marvolt::UI::ViewParam>();
        param->Action = std::move(action);
        WindowManager::Open(WindowID::TournamentResult, param);
        // The loop is bounded at 120 frames, so a window that fails to open ends in a failed check
        // and not in a hang.
        for (int i = 0; i < 120 && !(WindowManager::IsOpen(WindowID::TournamentResult)); ++i)
            Step();
        Step();
        return WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
    }
    void StepUntilClosed() {
        // Up to 400 frames leave time for the coins' flight. Reaching the limit is not reported
        // here, so tests check the stack themselves afterwards.
        for (int i = 0; i < 400 && !WindowManager::IsStackEmpty(); ++i)
            Step();
    }
    static std::string Label(const engine::Ref<Marvolt::Text>& text) { return text->TextValue(); }
};

// Runs the cases one after another in the same store and league, so each case has to leave no
// window and no popup behind for the next one.
TEST_F(TournamentResultWindowTest, TheRewardOfAPlaceFollowsItsLeagueAndGroup) {
    struct Case {
        const char* name;
        LeagueType league;
        uint32_t rank;
        int crystals, coins;
        bool moved;
        const char* moveText;
    };
    // The standard groups start at places 1, 7, 13 and 17, the Ultimate's at 1, 2, 5 and 7. Quella
    // 6 is thus the last place of the first group and Quella 7 the first of the second. Ultimate 1
    // gets the moved layout although its text says there is no promotion: the layout follows the
    // reward group here, the text the league.
    const Case cases[] = {
        {"Quella 6", LeagueType::Quella, 6, 5, 1500, true, "The top players move up to Middle Ages!"},
        {"Quella 7", LeagueType::Quella, 7, 3, 900, false, "No promotion from this league."},
        {"Modern 13", LeagueType::Modern, 13, 0, 1350, false, "No promotion from this league."},
        {"Ultimate 1", LeagueType::Ultimate, 1, 15, 8000, true, "No promotion from this league."},
        {"Ultimate 7", LeagueType::Ultimate, 7, 0, 2250, false, "No promotion from this league."},
    };
    for (const Case& c : cases) {
        Finished(c.league, c.rank);
        TournamentResultWindow* window = Open();
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->Rank, c.rank) << c.name;
        EXPECT_EQ(window->_movedContent->activeSelf(), c.moved) << c.name;
        EXPECT_EQ(window->_notMovedContent->activeSelf(), !c.moved) << c.name;
        EXPECT_EQ(window->_backGround->sprite,
                  c.moved ? "Tournament/win_tournamentRes" : "Tournament/lose_tournamentRes")
            << c.name;
        // A reward without crystals hides the crystal count, so the text is compared only when
        // there is something to show.
        EXPECT_EQ(window->_hardCount->gameObject()->activeSelf(), c.crystals > 0) << c.name;
        if (c.crystals > 0) {
            EXPECT_EQ(Label(window->_hardCount), std::to_string(c.crystals)) << c.name;
        }
        EXPECT_EQ(Label(window->_softCount), std::to_string(c.coins)) << c.name;
        EXPECT_EQ(window->_chestAnimation->gameObject()->activeSelf(), c.moved) << c.name;
        EXPECT_EQ(window->GetChestType(), c.moved ? ChestType::Gold : ChestType::Gift) << c.name;
        EXPECT_EQ(Label(window->_moveText), c.moveText) << c.name;
        if (c.moved) {
            EXPECT_EQ(Label(window->_playerInfoView), std::to_string(c.rank) + ". You") << c.name;
        } else {
            // The not-moved layout lists RowSlots rows of the table from first place down and then
            // the player's own row, hence one more than RowSlots and "You" at the back.
            EXPECT_EQ(window->Rows().size(), TournamentResultWindow::RowSlots + 1u) << c.name;
            EXPECT_EQ(window->Rows().front()->TextRank->TextValue(), "1.") << c.name;
            EXPECT_EQ(window->Rows().back()->TextName->TextValue(), "You") << c.name;
        }
        // Earlier cases have already paid into this store, so the balances are read just before
        // the tap and the differences are compared.
        const int coins = Store::Instance().AllCoin(), crystals = Store::Instance().AllCrystal();
        window->ContinueOnClick();
        EXPECT_EQ(Store::Instance().AllCoin() - coins, c.coins) << c.name;
        EXPECT_EQ(Store::Instance().AllCrystal() - crystals, c.crystals) << c.name;
        StepUntilClosed();
        EXPECT_TRUE(WindowManager::IsStackEmpty()) << c.name;
        // A case can leave popups behind, such as the chest of a moved place. They are closed one
        // by one, with ten frames for each close to run.
        while (!PopupManager::IsQueueEmpty()) {
            PopupManager::CloseLast();
            Step(10);
        }
    }
}

TEST_F(TournamentResultWindowTest, TheTutorialTournamentPaysAHundredEachAndGivesTheTutorialChest) {
    // With both tutorial flags unset, the reward functions return 100 whatever the group: 3, 5 and
    // even 0 give the same amount.
    Tutorial::SetIsGiftGiven(false);
    Tutorial::SetIsTournamentComplete(false);
    EXPECT_EQ(TournamentResultWindow::GetHardCount(3), 100);
    EXPECT_EQ(TournamentResultWindow::GetSoftCount(5), 100);
    EXPECT_EQ(TournamentResultWindow::GetSoftCount(0), 100);
    Finished(LeagueType::Bootcamp, 2);
    TournamentResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_chestAnimation->skeleton->skin(), "Epic");
    // Called straight away, without continue, so that the chest is tested apart from the payment.
    // The shown skin is "Epic" while the chest handed over is of type Tutorial.
    window->GiveChest(nullptr);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::ChestPopup) << "the tutorial's chest";
    EXPECT_EQ(PopupManager::Head().param()->Get<ChestType>("chestType"), ChestType::Tutorial);
}

TEST_F(TournamentResultWindowTest, ContinuePaysAndSavesOnceClaimsAndClosesAfterTheCoinsFlight) {
    // The indicator is kept so that the test can ask at the end whether a flight is still running.
    CurrencyIndicator* panel = CurrencyTemplates::Indicator();
    Step();
    Finished(LeagueType::Quella, 7);
    int ways = 0;
    TournamentResultWindow* window = Open([&] { ++ways; });
    ASSERT_NE(window, nullptr);
    // Until continue has been tapped the window refuses to close, so the back action and 30 more
    // frames leave it open.
    ASSERT_FALSE(window->CanCloseOpen()) << "not closed before it has paid";
    BackManager::Back();
    Step(30);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::TournamentResult)) << "the close button waits for continue";
    const int coins = Store::Instance().AllCoin();
    window->ContinueOnClick();
    // No frame has run since the tap: the coins are in the balance before their flight starts, so
    // the flight is display and not payment.
    EXPECT_EQ(Store::Instance().AllCoin(), coins + 900);
    window->ContinueOnClick();
    BackManager::BackKey();
    EXPECT_EQ(Store::Instance().AllCoin(), coins + 900) << "a second tap or the back key pays nothing";
    EXPECT_FALSE(Tournament::Instance().IsTournamentEnded()) << "claimed";
    Step();
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::TournamentResult)) << "waiting for the coins' flight";
    StepUntilClosed();
    EXPECT_TRUE(WindowManager::IsStackEmpty());
    EXPECT_FALSE(panel->IsFlightAnimationInProgress()) << "closed once the coins had landed";
    EXPECT_EQ(ways, 1) << "a Gift: the way on at once";
    // The restart reads the saved state again, so pending writes have to be finished first. After
    // it the test touches neither the old window nor the old indicator.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    EXPECT_EQ(Store::Instance().AllCoin(), coins + 900) << "saved at the tap";
}

TEST_F(TournamentResultWindowTest, GiveChestGrantsTheLeftLeaguesBonusHeroAndAGiftOpensNothing) {
    Finished(LeagueType::Quella, 6);
    TournamentResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Continue has to come first, since it moves the player up. The chest then takes its bonus
    // hero from the previous league, Quella, and in the roster Hero09 carries that bonus.
    window->ContinueOnClick();
    EXPECT_EQ(League().GetPrevLeagueType(), LeagueType::Quella) << "promoted";
    auto hero = HeroesController::Instance().GetHero(HeroId::Hero09);
    ASSERT_TRUE(hero);
    int claimed = 0, rewards = 0;
    Tournament::Claimed().Add([&] { ++claimed; }, this);
    // Adds one only for rank 6, so the count of 1 checks both the number of calls and the rank
    // passed.
    TournamentResultWindow::ClaimReward().Add([&](uint32_t rank) { rewards += rank == 6; }, this);
    window->GiveChest(nullptr);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::ChestPopup);
    EXPECT_EQ(PopupManager::Head().param()->Get<ChestType>("chestType"), ChestType::Gold);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(rewards, 1);
    // Read after GiveChest, because the bonus cards come with the card event and not with the
    // opening. The event is fired twice and the difference must still be a single CardsToUnlock.
    const int before = hero->AvailableCardsCount();
    ChestPopup::CardGenerateCompelte().SafeInvoke();
    ChestPopup::CardGenerateCompelte().SafeInvoke();
    EXPECT_EQ(hero->AvailableCardsCount() - before, hero->CardsToUnlock()) << "once, when the cards are made";

    Finished(LeagueType::Medieval, 9);
    window = Open();
    window->ContinueOnClick();
    // The Gold chest from the first half may still be queued. The queue is emptied first, so that
    // an empty queue below proves that the Gift opened nothing.
    while (!PopupManager::IsQueueEmpty()) {
        PopupManager::CloseLast();
        Step(10);
    }
    bool completed = false;
    window->GiveChest([&] { completed = true; });
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "a Gift opens nothing";
    EXPECT_FALSE(completed);
    // The handlers hold references to locals of this test, so they have to be removed before the
    // test returns.
    Tournament::Claimed().RemoveOwner(this);
    TournamentResultWindow::ClaimReward().RemoveOwner(this);
}

TEST_F(TournamentResultWindowTest, ATableWithoutThePlayersRowPaysNothingAndStillClaims) {
    Finished(LeagueType::Quella, 3);
    // Set after Finished, which sets the id to "0" itself. The row at rank 3 stays in the table,
    // but no row matches the player any more.
    Tournament::SetPlayerId("someone else");
    TournamentResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "no row of the player"));
    // Place 3 would belong to the moved layout; without the player's row the window falls back to
    // the not-moved one.
    EXPECT_FALSE(window->_movedContent->activeSelf());
    EXPECT_EQ(window->Rows().size(), static_cast<size_t>(TournamentResultWindow::RowSlots)) << "no own row";
    const int coins = Store::Instance().AllCoin(), crystals = Store::Instance().AllCrystal();
    window->ContinueOnClick();
    EXPECT_EQ(Store::Instance().AllCoin(), coins);
    EXPECT_EQ(Store::Instance().AllCrystal(), crystals);
    EXPECT_FALSE(Tournament::Instance().IsTournamentEnded());
    StepUntilClosed();
    EXPECT_TRUE(WindowManager::IsStackEmpty());
}

TEST_F(TournamentResultWindowTest, TheResultsRowsGoBackToThePoolAndComeAgain) {
    Finished(LeagueType::Quella, 9);
    TournamentResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The addresses are noted while the rows are on show, because the close hands the rows back to
    // the pool. Later they are compared and not followed.
    std::vector<TournamentResultPlayerInfoView*> first;
    for (const auto& row : window->Rows())
        first.push_back(row.get());
    window->ContinueOnClick();
    StepUntilClosed();
    // One less than the rows on show: the player's own row is not counted under this type.
    EXPECT_EQ(PoolObjects::IdleCount<TournamentResultPlayerInfoView>(), TournamentResultWindow::RowSlots);
    Finished(LeagueType::Quella, 9);
    window = Open();
    EXPECT_EQ(window->Rows().front().get(), first.front()) << "taken again";
    EXPECT_EQ(PoolObjects::IdleCount<TournamentResultPlayerInfoView>(), 0);
}

// A remote table that pays nothing to the second group (read at the next start).
class TournamentResultWithoutCoinsTest : public TournamentResultWindowTest {
protected:
    void SetUp() override {
        TournamentResultWindowTest::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the restart reads it.
        std::ofstream(std::filesystem::path(engine::Platform::persistentDataPath()) /
                      Marvolt::RemoteSettings::CacheFileName)
            << R"({"SoftCountSecondGroup": 0, "HardCountSecondGroup": 0})";
        // The restart drops what the base set-up had started, so the thread helper, the timer, the
        // roster and the window's parts are set up once more.
        Restart();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        UseRoster();
        Prepare();
    }
};

TEST_F(TournamentResultWithoutCoinsTest, NoCoinsToFlyCloseTheWindowAtOnce) {
    CurrencyTemplates::Indicator();
    Step();
    // Place 8 is in the second group, the one for which the cached table says 0 coins and 0
    // crystals.
    Finished(LeagueType::Quella, 8);
    TournamentResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window->_softCount), "0");
    const int coins = Store::Instance().AllCoin();
    window->ContinueOnClick();
    EXPECT_EQ(Store::Instance().AllCoin(), coins);
    Step(40);
    EXPECT_TRUE(WindowManager::IsStackEmpty()) << "no flight to wait for: closed at once";
}

} // namespace
