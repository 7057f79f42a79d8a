// The prestige reset: the offer's title, hero and button by prestige and league, the mentor's
// question and its yes leading to the reset; the first reset (coins spent, the crystals, one
// Destroy, Shuffle and Change with the Undo shown empty, heroes relocked but the reset's hero
// unlocked, prestige 1 in Quella, the place list at its first entry), the second (prestige 2,
// no cards for the reset's hero); the reset window held until the crystals' gain is shown, and
// its close button resetting as continue does, once; the report to analytics.

#include "LeagueTesting.h"

#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "heroes/Hero.h"
#include "heroes/HeroCardsHolder.h"
#include "services/AnalyticsCollector.h"
#include "store/CurrencyIndicator.h"
#include "store/CurrencyTemplates.h"
#include "store/Store.h"
#include "store/WalletChangeEventArgs.h"
#include "text/Text.h"
#include "tournament/ResetComplete.h"
#include "tournament/ResetWindow.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace tournament_testing;
using Marvolt::PoolObjects;

class ResetWindowTest : public LeagueFixture {
protected:
    // The base fixture is set up first. Both window templates are built here because the tests
    // open the windows by id, and the league is started before any test reads the player.
    void SetUp() override {
        LeagueFixture::SetUp();
        CurrencyTemplates::Register();
        PoolObjects::SetInstance(PoolObjects::FromJson(nlohmann::json::parse(
            R"({"objects": [{"template": "CoinFX", "count": 0}, {"template": "CrystalFX", "count": 0}]})")));
        ResetWindow::BuildTemplate(nullptr);
        ResetComplete::BuildTemplate(nullptr);
        FirstLeague(MarchFirst(19));
        Tournament::SetPlayerId("0");
    }
    void TearDown() override {
        // Pending storage writes get up to five seconds to finish before the base fixture takes
        // its state down, so a late write cannot run into the teardown.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        LeagueFixture::TearDown();
    }
    // Opening takes frames, so this steps until the manager reports the window open, at most 120
    // times. Running out of steps raises no failure here; the caller has to check the pointer
    // before using it.
    template <class W> W* OpenWindow(WindowID id) {
        WindowManager::Open(id, nullptr);
        for (int i = 0; i < 120 && !WindowManager::IsOpen(id); ++i)
            Step();
        return WindowManager::Get<W>(id);
    }
    // Gives up quietly after 400 steps. A test that depends on the stack being empty has to check
    // that itself afterwards.
    void StepUntilNoWindow() {
        for (int i = 0; i < 400 && !WindowManager::IsStackEmpty(); ++i)
            Step();
    }
    static Store& S() { return Store::Instance(); }
    std::shared_ptr<Hero> ResetHero() { return HeroesController::Instance().GetHero(HeroId::Hero08); }
    // A reset performed from the reset window's continue.
    void Reset() {
        // The reset window is opened directly, without the offer or the mentor's question. A
        // failed assertion here leaves this helper but not the calling test, whose own checks
        // still run.
        ResetComplete* window = OpenWindow<ResetComplete>(WindowID::ResetComplete);
        ASSERT_NE(window, nullptr);
        window->OnContinueButtonClicked();
        StepUntilNoWindow();
    }
};

TEST_F(ResetWindowTest, TheOfferShowsThePrestigeAndWaitsForUltimate) {
    const std::string hero = ResetHero()->SpriteName().value();
    ResetWindow* window = OpenWindow<ResetWindow>(WindowID::ResetWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title->TextValue(), "Prestige");
    EXPECT_EQ(window->HeroSprite->sprite, hero + "_lock");
    // The colour is written out in HSV instead of being taken from InactiveColor, so a changed
    // constant would show up here.
    const engine::Color inactive = engine::Color::FromHsv(0.0694f, 0.2f, 0.88f);
    EXPECT_EQ(window->ResetButtonSprite->color, inactive);
    EXPECT_FALSE(window->ButtonAnimation->IsActive()) << "still outside Ultimate";
    window->ResetButtonOnClick();
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "an inactive button asks nothing";

    // The offer is closed and opened anew so that the checks below read a window opened in
    // Ultimate with prestige 1. The title then gains the number and the hero loses its "_lock"
    // suffix.
    UsePlayer(LeagueType::Ultimate, 1);
    WindowManager::CloseLast();
    StepUntilNoWindow();
    window = OpenWindow<ResetWindow>(WindowID::ResetWindow);
    EXPECT_EQ(window->Title->TextValue(), "Prestige 1");
    EXPECT_EQ(window->HeroSprite->sprite, hero);
    EXPECT_EQ(window->ResetButtonSprite->color, ResetWindow::ActiveColor());
    EXPECT_TRUE(window->ButtonAnimation->IsActive());
    window->ResetButtonOnClick();
    // The dialog is expected at the head of the queue straight after the click, with no frame
    // stepped in between.
    ASSERT_EQ(PopupManager::Head().id(), PopupID::Dialog);
    auto dialog = PopupManager::Head().param()->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message, "Are you sure? All your coins will be lost and your heroes locked again.");
    EXPECT_EQ(dialog->Emotion, MentorEmotion::Cunning);
    dialog->ClickPositive();
    // A yes does not open the reset window at once, so the wait is counted in frames, as in
    // OpenWindow.
    for (int i = 0; i < 120 && !WindowManager::IsOpen(WindowID::ResetComplete); ++i)
        Step();
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::ResetComplete)) << "yes leads to the reset";
    EXPECT_FALSE(window->ButtonAnimation->IsActive());
}

TEST_F(ResetWindowTest, TheHsvColoursAreTheButtonsColours) {
    // Hue 0.0694 × 6 is 0.4164, in the first sixth of the circle: red is the full value 0.88, blue
    // is 0.88 × 0.8 = 0.704, and green lies between them at about 0.777.
    const engine::Color inactive = ResetWindow::InactiveColor();
    EXPECT_NEAR(inactive.r, 0.88f, 1e-4f);
    EXPECT_NEAR(inactive.g, 0.88f * (1 - 0.2f * (1 - 0.4164f)), 1e-3f);
    EXPECT_NEAR(inactive.b, 0.88f * 0.8f, 1e-4f);
    const engine::Color active = ResetWindow::ActiveColor();
    // Green is the full value and blue is zero, so saturation is 1 in the second sixth of the
    // circle. Red falls to 0.765 × 0.23, about 0.176. The channel that depends on the hue's
    // fraction gets the wider tolerance.
    EXPECT_NEAR(active.g, 0.765f, 1e-4f);
    EXPECT_NEAR(active.b, 0, 1e-4f);
    EXPECT_NEAR(active.r, 0.765f * (1 - 0.77f), 1e-3f);
}

TEST_F(ResetWindowTest, TheFirstResetTakesTheCoinsUnlocksTheResetHeroAndStartsQuellaAtPrestigeOne) {
    UsePlayer(LeagueType::Ultimate, 0);
    // The stock below differs from what a reset should leave, so an amount the reset did not touch
    // would fail its check.
    Tournament::Instance().SetCompletedTournamentPlaceList({1, 3, 2, 5, 4});
    S().BuyCoins(500, "test", true, AccrualType::Earned);
    S().BuyCrystal(20, "test", AccrualType::Earned);
    S().BuyUndo(3, "test");
    S().BuyChange(4, "test");
    auto hero = HeroesController::Instance().GetHero(HeroId::Hero02);
    hero->heroCardsHolder->_isLocked = false;
    hero->heroCardsHolder->_availableCardsCount = 5;
    std::vector<int> undoShown;
    // The handler reads the store's count at the moment of the event, so the last entry is what a
    // counter listening to the wallet would show.
    S().WalletChanged.Add(
        [&](const WalletChangeEventArgs& args) {
            if (args.Type == WalletType::Undo)
                undoShown.push_back(S().UndoCount());
        },
        this);
    int started = 0;
    ResetWindow::ResetStarted().Add([&] { ++started; }, this);
    Reset();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(S().AllCoin(), 0);
    // Crystals are added to: the 20 bought earlier stay and the reset gives 80. Coins, in
    // contrast, go from 500 to zero.
    EXPECT_EQ(S().AllCrystal(), 20 + 80);
    EXPECT_EQ(S().DestroyCount(), 1);
    EXPECT_EQ(S().ShuffleCount(), 1);
    // Four Changes become one, so the reset sets this amount and does not add to it.
    EXPECT_EQ(S().ChangeCount(), 1);
    EXPECT_EQ(S().UndoCount(), 0);
    ASSERT_FALSE(undoShown.empty()) << "the Undo counter hears its wallet emptied";
    EXPECT_EQ(undoShown.back(), 0);
    EXPECT_TRUE(hero->IsLocked()) << "relocked";
    EXPECT_FALSE(ResetHero()->IsLocked()) << "the reset's hero is unlocked";
    EXPECT_EQ(League().PlayerPrestigeValue(), 1);
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Quella);
    // The five places stored above shrink to a single entry, 1.
    EXPECT_EQ(Tournament::Instance().CompletedTournamentPlaceList(), std::vector<int32_t>{1});
    EXPECT_TRUE(HeroesController::Instance().EquippedHeroes().empty());
    // Both handlers capture locals of this test by reference, so they have to be gone before it
    // returns.
    S().WalletChanged.RemoveOwner(this);
    ResetWindow::ResetStarted().RemoveOwner(this);
}

TEST_F(ResetWindowTest, TheSecondResetRaisesThePrestigeAndGivesTheResetHeroNoCards) {
    UsePlayer(LeagueType::Ultimate, 1);
    auto resetHero = ResetHero();
    // The hero starts unlocked with two cards. An unchanged count shows that no cards were given,
    // and the lock check shows that this hero escapes the relocking.
    resetHero->heroCardsHolder->_isLocked = false;
    resetHero->heroCardsHolder->_availableCardsCount = 2;
    Reset();
    EXPECT_EQ(League().PlayerPrestigeValue(), 2);
    EXPECT_FALSE(resetHero->IsLocked());
    EXPECT_EQ(resetHero->AvailableCardsCount(), 2) << "no cards at a later reset";
}

TEST_F(ResetWindowTest, TheWindowWaitsForTheCrystalsAndItsCloseButtonResetsOnce) {
    // The panel is fetched before the reset so the test can look at it while the gain is being
    // shown.
    CurrencyIndicator* panel = CurrencyTemplates::Indicator();
    Step();
    UsePlayer(LeagueType::Ultimate, 0);
    ResetComplete* window = OpenWindow<ResetComplete>(WindowID::ResetComplete);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CrystalsCount->TextValue(), "80");
    int started = 0;
    ResetWindow::ResetStarted().Add([&] { ++started; }, this);
    window->closeButton->OnClick.SafeInvoke();
    EXPECT_EQ(started, 1) << "the close button resets as continue does";
    // From the press until the crystals have been shown the window refuses to close, and further
    // presses on either button start nothing.
    EXPECT_FALSE(window->CanCloseOpen());
    window->closeButton->OnClick.SafeInvoke();
    window->ContinueButton->OnClick.SafeInvoke();
    EXPECT_EQ(started, 1) << "once";
    Step(10);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::ResetComplete)) << "held while the crystals are shown";
    // Ten frames in, the gain may be waiting, in flight or already on the open panel, so one of
    // the three states is enough.
    EXPECT_TRUE(panel->IsOpened() || panel->IsFlightAnimationInProgress() || panel->PendingChanges() > 0);
    // No further press is made: the window leaves by itself once the gain is shown, and its flags
    // are read after it has closed.
    StepUntilNoWindow();
    EXPECT_TRUE(WindowManager::IsStackEmpty());
    EXPECT_TRUE(window->CanCloseOpen());
    EXPECT_FALSE(window->IsResetRunning());
    ResetWindow::ResetStarted().RemoveOwner(this);
}

TEST_F(ResetWindowTest, AResetIsReportedToAnalytics) {
    using Services::AnalyticsCollector;
    std::vector<std::string> events;
    AnalyticsCollector::NewAnalyticsCreated().Add(
        [&](const std::string& name, const AnalyticsCollector::Params&) { events.push_back(name); }, this);
    AnalyticsCollector::Instance().Initialize();
    Marvolt::Brickmoor::Loading::Loading::OnStarted();
    Marvolt::Brickmoor::Loading::Loading::OnComplete();
    // Events raised by initialising the collector and by loading are dropped, so the count covers
    // the reset alone.
    events.clear();
    // The event is raised without performing a reset, which shows that the collector listens to
    // it. Exactly one report also rules out a double subscription.
    ResetWindow::ResetStarted().SafeInvoke();
    EXPECT_EQ(std::count(events.begin(), events.end(), "map_prestige_reset"), 1);
    AnalyticsCollector::NewAnalyticsCreated().RemoveOwner(this);
}

} // namespace
