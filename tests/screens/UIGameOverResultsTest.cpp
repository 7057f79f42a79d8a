// The results window as the board opens it at the end of a game: the score and level shown,
// the building reward with its doubling by video, the hero rows, and the coins saved the
// moment the window opens.

#include "screens/UIGameOverResults.h"

#include "board/Board.h"
#include "board/GameOverEventArgs.h"
#include "board/LevelInfo.h"
#include "foundation/NumberExtension.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "heroes/BuildingsController.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "screens/HeroBonusView.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAdNetwork.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "store/MembershipState.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Marvolt::Localization::Texts;
using namespace std::chrono_literals;

using services_testing::FakeAds;

// SetUp builds the results window over a fake ad service and a small object pool, and EndAndOpen
// then plays the end of a game: it sets the board's score for cleared buildings, sends the
// finished event and opens the window. Tests read the window's texts, tap its one button and
// compare the wallet with coinsBefore, the balance just before the opening. The table tests call
// TearDown and SetUp themselves between cases, so that each case gets a new window and wallet.
class UIGameOverResultsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The engine comes first, since everything below is built on it.
        EngineFixture::SetUp();
        // Every rewarded video is shown through the video-ads popup.
        Services::VideoAdsPopup::Register();
        // The pool is made from this small list with a single popup, so the test depends on no
        // pool file.
        nlohmann::json pool = {{"objects", nlohmann::json::array()}, {"PopupList", {"VideoAdsPopup"}}};
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        // The raw pointer is taken before the move, because the service owns the fake afterwards.
        // It is good only as long as that service isn't replaced.
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        // A video is ready unless a test says otherwise, so a rewarded game offers the doubling by
        // default.
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
        // Equipped heroes would fill the bonus rows, so each test starts with none.
        HeroesController::Instance().ClearHeroEquiped();
        window = UIGameOverResults::BuildTemplate(nullptr)->GetComponent<UIGameOverResults>();
        Step();
    }

    // The board's report of a game that ended with these levels, and the window opened.
    void EndAndOpen(int maxLevelOnBoard, int cleared24 = 0, uint64_t scores = 1'234'567) {
        // Written on every call, zero included, so the static never keeps the buildings of an
        // earlier game. It must be set before the event and the opening, which work from it.
        Board::Building24LevelScore =
            static_cast<uint64_t>(cleared24 * LevelInfo::GetPopulationByLevel(LevelInfo::MaxLevel));
        GameOverEventArgs args;
        args.Scores = scores;
        // Both scores are equal, so the report itself claims no hero bonus.
        args.ScoresWithoutHeroes = scores;
        args.MaxLevel = maxLevelOnBoard;
        Board::GameFinished().SafeInvoke(args);
        // Read after the report and before the opening, so the difference later on is what the
        // window itself credited.
        coinsBefore = Store::Instance().AllCoin();
        WindowManager::Open(WindowID::GameOverResult, nullptr);
        // Gives the coin text time to count up; read at once, it could still show a smaller
        // number.
        Advance(1);
    }
    std::string ButtonText() { return window->_x2Button->TextMesh()->TextValue(); }
    void TapButton() {
        window->_x2Button->OnClick.SafeInvoke();
        Advance(1);
    }
    // Taken from the game's own table at upgrade level 1, so the tests keep holding when the
    // amounts in the table change.
    static int Reward(int level) { return static_cast<int>(LevelInfo::GetSoftForLevel(level, 1)); }

    // Not owned: the ad service holds the object.
    FakeAds* ads = nullptr;
    UIGameOverResults* window = nullptr;
    int coinsBefore = 0;
};

TEST_F(UIGameOverResultsTest, BelowLevel10TheButtonOnlyContinuesAndNoCoinsAreCredited) {
    // Level 9 is the last one without a reward; level 10 is the first that pays.
    EndAndOpen(9);
    EXPECT_EQ(window->_scoreText->TextValue(), "1,234,567");
    EXPECT_EQ(window->_levelText->TextValue(), "9");
    EXPECT_FALSE(window->_bonusCoins->activeSelf()) << "no building reward";
    EXPECT_EQ(ButtonText(), Texts::Button_text_continue());
    TapButton();
    EXPECT_EQ(ads->shown, 0) << "no video is offered";
    EXPECT_NE(WindowManager::Opened(), WindowID::GameOverResult) << "the button closed the window";
    EXPECT_EQ(Store::Instance().AllCoin(), coinsBefore);
}

TEST_F(UIGameOverResultsTest, ClearedLevel24BuildingsShowLevel24AndPayTheirRewardsBesideTheHighestOnBoard) {
    // The board's highest building is 12, and two of level 24 were cleared away. The level shown
    // is 24, yet the board's own 12 is kept for its reward, so the pay is Reward(12) + 2 x
    // Reward(24).
    EndAndOpen(12, 2);
    EXPECT_EQ(window->_levelText->TextValue(), "24");
    EXPECT_EQ(window->MaxLevelOnBoard(), 12);
    const int expected = Reward(12) + 2 * Reward(24);
    EXPECT_EQ(window->CoinsValue(), expected);
    EXPECT_EQ(window->_coinsText->TextValue(), std::to_string(expected)) << "counted up after the open";
    EXPECT_TRUE(window->_bonusCoins->activeSelf());
    EXPECT_EQ(window->BuildingSprite->sprite, "24");
    EXPECT_EQ(ButtonText(), Texts::Button_label_freeX2());
    // No button has been tapped yet, so the coins can only come from the opening.
    EXPECT_EQ(Store::Instance().AllCoin(), coinsBefore + expected) << "credited as the window opened";
    EXPECT_EQ(UIGameOverResults::CoinsFor(9, 0), 0);
    EXPECT_EQ(UIGameOverResults::CoinsFor(10, 0), Reward(10));
}

TEST_F(UIGameOverResultsTest, ABuildingPaysTheRewardOfItsUpgradeLevel) {
    BuildingsController::Instance().Preload();
    // The controller hands out its own record, so raising the upgrade level through this pointer
    // is what the window sees when it works out the reward.
    BuildData* twelve = BuildingsController::Instance().GetBuildData(12);
    ASSERT_NE(twelve, nullptr);
    twelve->UpgradeLevel = 3;
    const int upgraded = static_cast<int>(LevelInfo::GetSoftForLevel(12, 3));
    // If both upgrades paid the same, the test would pass even with the upgrade level ignored.
    ASSERT_NE(upgraded, Reward(12)) << "the third upgrade pays more than the first";
    EndAndOpen(12);
    EXPECT_EQ(window->CoinsValue(), upgraded);
    EXPECT_EQ(Store::Instance().AllCoin(), coinsBefore + upgraded);
}

TEST_F(UIGameOverResultsTest, TheVideosOutcomeDoublesTheRewardOrLeavesItWithTheMentorsApology) {
    // factor is the whole pay in units of the single reward: 1 is only what the opening credited,
    // 2 adds the same amount once more for the video.
    struct Case {
        const char* name;
        bool loaded;
        bool watched;
        int shown;
        int factor;
        bool monolog;
    };
    const Case cases[] = {
        {"a watched video doubles the reward", true, true, 1, 2, false},
        {"a video not watched leaves it single", true, false, 1, 1, true},
        {"no video loaded: the button only closes", false, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        // Set before the window opens, because the button's label is checked right after that and
        // depends on it.
        ads->SetIsRewardedVideoLoaded(c.loaded);
        ads->watched = c.watched;
        int monologs = 0;
        // The comparison adds 1 for the monolog and 0 for any other popup, so the count tells the
        // mentor's words from the rest.
        PopupManager::OnOpen().Add([&](PopupID id) { monologs += id == PopupID::Monolog; });
        EndAndOpen(15);
        const int single = Reward(15);
        EXPECT_EQ(ButtonText(), c.loaded ? Texts::Button_label_freeX2() : Texts::Button_text_continue())
            << c.name;
        TapButton();
        EXPECT_EQ(ads->shown, c.shown) << c.name;
        EXPECT_EQ(Store::Instance().AllCoin(), coinsBefore + c.factor * single) << c.name;
        EXPECT_EQ(monologs, c.monolog ? 1 : 0) << c.name << ": the mentor's apology";
        // After a video, watched or not, the window stays open and its button turns into continue,
        // so a second tap closes it. With no video loaded the first tap has already closed it.
        if (c.shown) {
            EXPECT_EQ(window->_coinsText->TextValue(), std::to_string(c.factor * single)) << c.name;
            EXPECT_EQ(ButtonText(), Texts::Button_text_continue()) << c.name;
            // The flag follows whether the video was watched, not whether it was shown.
            EXPECT_EQ(Services::AdvertisementService::Service().X2RewardVideoShowed, c.watched) << c.name;
            EXPECT_EQ(WindowManager::Opened(), WindowID::GameOverResult) << c.name << ": still open";
            TapButton();
        }
        EXPECT_NE(WindowManager::Opened(), WindowID::GameOverResult) << c.name << ": closed";
        EXPECT_EQ(Store::Instance().AllCoin(), coinsBefore + c.factor * single)
            << c.name << ": nothing more at the close";
        // A full restart of the fixture by hand. After the last case it leaves a fresh fixture
        // behind, which the framework's own TearDown then takes down.
        TearDown();
        SetUp();
    }
}

TEST_F(UIGameOverResultsTest, OnADesktopTheX2ButtonOpensTheVideoPopupAndIsPaidOnceItHasClosed) {
    services_testing::InstallAdService(false);
    // This local hides the fixture's member of the same name: in this test, ads is the service
    // installed above, not the FakeAds from SetUp.
    auto& ads = Services::AdvertisementService::Service();
    // All the listeners write into one list, so the order between popup, wallet and ad service can
    // be compared in one check.
    std::vector<std::string> order;
    PopupManager::OnOpen().Add([&](PopupID id) {
        if (id == PopupID::VideoAdsPopup)
            order.push_back("popup open");
    });
    PopupManager::OnCloseComplete().Add([&](PopupID id) {
        if (id == PopupID::VideoAdsPopup)
            order.push_back("popup closed");
    });
    ads.RewardedVideoShowComplete.Add([&] { order.push_back("complete"); });
    EndAndOpen(15);
    const int single = Reward(15);
    // Added only after the opening, so the coins credited there leave no entry and "doubled"
    // stands for the video's pay alone.
    Store::AnalyticsCoinGain().Add([&](int, const std::string&, AccrualType) { order.push_back("doubled"); });
    // A reference to the live list, which grows as events are sent. Its length now marks where
    // this test's own events begin.
    const auto& sent = Services::AnalyticsCollector::Instance().Sent();
    const size_t before = sent.size();
    window->_x2Button->OnClick.SafeInvoke();
    // Checked before any time passes: the tap itself sends exactly one event, ahead of the popup's
    // course.
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().name, "r2pb5k") << "at the request";
    Advance(1);
    EXPECT_EQ(order, (std::vector<std::string>{"popup open", "doubled", "complete", "popup closed"}))
        << "the caller hears true once the popup's close has played, then the complete signal";
    EXPECT_EQ(Store::Instance().AllCoin(), coinsBefore + 2 * single);
    std::vector<std::string> names;
    for (size_t i = before; i < sent.size(); ++i)
        names.push_back(sent[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"r2pb5k", "global_ads_videoreward_success", "k9dw4r"}));
    auto param = [&](const char* name, const char* key) {
        for (size_t i = before; i < sent.size(); ++i)
            if (sent[i].name == name)
                for (const auto& [k, v] : sent[i].params)
                    if (k == key)
                        return Services::ToString(v);
        return std::string("<none>");
    };
    EXPECT_EQ(param("global_ads_videoreward_success", "item type"), "X2");
    EXPECT_EQ(param("k9dw4r", "placement"), "X2");
}

TEST_F(UIGameOverResultsTest, ItsCloseAfterTheTournamentsEndAsksForALoadedInterstitialPastTheFirstStart) {
    struct Case {
        const char* name;
        bool loaded;
        bool firstStart;
        int shown;
    };
    const Case cases[] = {
        {"loaded, past the first start", true, false, 1},
        {"nothing loaded", false, false, 0},
        {"the first start before the tutorials", true, true, 0},
    };
    for (const Case& c : cases) {
        // A new network for each case, so its count of shown interstitials starts at zero.
        services_testing::FakeAdNetwork* network = services_testing::InstallAdService();
        // Membership is held off throughout, which leaves the loaded ad and the first start as the
        // only things that differ between cases.
        MembershipState::Instance().SetIsMember(false);
        Marvolt::Brickmoor::Tutorials::Tutorial::SetIsFirstStartGameBeforeTutorials(c.firstStart);
        // The load is reported through the network's own thread call, not straight from the test.
        // Without this report the service has nothing to show.
        if (c.loaded)
            network->OnItsThread([network] { network->interstitial->OnInterstitialLoaded(false); });
        Tournament::Instance().SetIsTournamentEnded(true);
        // A game of level 9 has no reward, so a single tap closes the window with no video in
        // between.
        EndAndOpen(9);
        TapButton();
        EXPECT_NE(WindowManager::Opened(), WindowID::GameOverResult) << c.name << ": closed";
        EXPECT_EQ(network->Count("Show Interstitial"), c.shown) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(UIGameOverResultsTest, AGameKilledRightAfterTheWindowOpenedKeepsItsCoinsInTheWalletFile) {
    EndAndOpen(20);
    const int expected = coinsBefore + Reward(20);
    ASSERT_EQ(Store::Instance().AllCoin(), expected);
    // The write runs in the background. Restarting before it is done could read a wallet without
    // the reward, so the test waits up to five seconds and stops if that isn't enough.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
    Restart(); // the process is gone: only the files remain
    EXPECT_EQ(Store::Instance().AllCoin(), expected) << "the wallet file holds the reward";
}

TEST_F(UIGameOverResultsTest, EachEquippedHeroGetsARowWithItsShareAndTheRowsAfterThemInviteTheNextHero) {
    HeroesController& heroes = HeroesController::Instance();
    heroes.EquipHero(HeroId::Hero01);
    heroes.EquipHero(static_cast<HeroId>(1));
    // Proves that the two ids are different heroes and both were taken, which leaves the third of
    // the three rows empty.
    ASSERT_EQ(heroes.EquippedHeroes().size(), 2u);
    EndAndOpen(5);
    ASSERT_EQ(window->HeroBonusViews.size(), 3u);
    // The score must be the default of EndAndOpen, or the shares worked out here would differ from
    // those in the window.
    auto shares = heroes.HeroesResult(1'234'567);
    ASSERT_TRUE(shares.has_value());
    size_t row = 0;
    // Rows are filled in the order of the shares' entries, so row moves on with each hero.
    for (const auto& [hero, share] : shares->entries()) {
        HeroBonusView* view = window->HeroBonusViews[row++].get();
        EXPECT_EQ(view->text->TextValue(),
                  Texts::Hero_bonus(Marvolt::UlongExtension::ToStringCommaDelimiter(share)))
            << ToString(hero);
        EXPECT_EQ(view->icon->sprite, Hero::GetSpriteName(hero).value_or("")) << ToString(hero);
    }
    // An empty row's line goes by its place: the only empty row here is the third, so it shows the
    // third line, not the first.
    EXPECT_EQ(window->HeroBonusViews[2]->text->TextValue(), Texts::Hero_empty_description_3());
    EXPECT_EQ(window->HeroBonusViews[2]->icon->sprite, HeroBonusView::EmptySprite);

    // Without heroes every row is empty, each with its own line.
    TearDown();
    // SetUp takes off the equipped heroes, so the same game now leaves all three rows empty.
    SetUp();
    EndAndOpen(5);
    EXPECT_EQ(window->HeroBonusViews[0]->text->TextValue(), Texts::Hero_empty_description_1());
    EXPECT_EQ(window->HeroBonusViews[1]->text->TextValue(), Texts::Hero_empty_description_2());
    EXPECT_EQ(window->HeroBonusViews[2]->text->TextValue(), Texts::Hero_empty_description_3());
}

} // namespace
