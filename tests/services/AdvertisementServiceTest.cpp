// The advertising service: the development desktop's answers, the rewarded placements, the
// network's set-up, the interstitial's and the banner's rules, the saved record.

#include "VideoAdsScene.h"
#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "foundation/RemoteSettings.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "store/MembershipState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::LogLevel;
using Marvolt::Advertisement::AdvertisementData;
using Marvolt::Advertisement::AdvertisementsGlobal;
using Services::Advertisements;
using Services::AdvertisementService;

namespace {

// The service, the network double, the list of things heard and the popup helpers used below come
// from the base scene; this class adds what only these tests need.
class AdvertisementServiceTest : public services_testing::VideoAdsScene {
protected:
    void TapTheScreen() { Tap({0.5f, 3}); }
    // Each case of a table from nothing, as a test of its own.
    void Fresh(bool first) {
        // The test framework has already set up the first case and will tear down the last one, so
        // only the cases between need the pair called by hand. TearDown goes first to keep the two
        // balanced.
        if (first)
            return;
        TearDown();
        SetUp();
    }
    void CloseMonologIfShown() {
        // Waits for either outcome, since some endings bring up a monolog and others leave the
        // queue empty. The second look at Opened tells which one ended the wait, so the tap is
        // given only to a monolog and cannot hit something else.
        if (RunUntil(
                [] { return PopupManager::Opened() == PopupID::Monolog || PopupManager::IsQueueEmpty(); }) &&
            PopupManager::Opened() == PopupID::Monolog)
            TapTheScreen();
        UntilQueueEmpty();
    }
};

// A network whose videos the player closes early, or that calls back twice.
class ScriptedNetwork : public Advertisements {
public:
    // Skip calls only the skip callback, WatchTwice reports success two times, and SkipThenWatch
    // sends a success after the skip.
    enum class Ending { Skip, WatchTwice, SkipThenWatch };
    // With the flag set the service takes a video to be ready. The plain Advertisements of the
    // first table case leaves it unset, and its caller hears false without any video being shown.
    explicit ScriptedNetwork(Ending ending) : ending(ending) { SetIsRewardedVideoLoaded(true); }
    void ShowRewardedVideo(VideoResult completed, VideoSkipped skipped) override {
        // Raised ahead of both callbacks, which is why "shown" comes first in what each of these
        // cases hears.
        RewardedVideoShown.SafeInvoke();
        if (ending == Ending::WatchTwice) {
            completed(true);
            completed(true);
        } else {
            // Called without a check, so the service must pass on something callable even when its
            // own caller gave no skip callback, as in the third table case.
            skipped();
            if (ending == Ending::SkipThenWatch)
                completed(true);
        }
    }
    Ending ending;
};

TEST_F(AdvertisementServiceTest, TheGamesServiceAnswersAsADevelopmentDesktop) {
    auto& ads = AdvertisementService::Service();
    EXPECT_NE(dynamic_cast<AdvertisementsGlobal*>(&ads), nullptr);
    EXPECT_EQ(&ads, &AdvertisementService::Service()) << "one service";
    ads.BannerShown.Add([this] { heard.push_back("banner"); });
    ads.Initialize();
    EXPECT_TRUE(ads.IsRewardedVideoLoaded());
    EXPECT_FALSE(ads.IsInterstitialLoaded());

    // No step runs between this call and the check, so the result has to arrive inside the call.
    ads.ShowRewardedVideo([this](bool watched) { heard.push_back(watched ? "watched" : "not shown"); },
                          nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"watched"})) << "completes at once with success";

    heard.clear();
    // Membership also holds back advertisements. Switching it off leaves the desktop service
    // itself as the reason for the silence below.
    MembershipState::Instance().SetIsMember(false);
    ads.ShowInterstitial(false);
    ads.ShowInterstitial(true);
    ads.ShowBanner();
    // Signals can be raised a frame late, so two frames pass before the silence is trusted.
    Step(2);
    EXPECT_TRUE(heard.empty()) << "no interstitial and no banner is shown";
    EXPECT_FALSE(engine::Audio::Muted());
    EXPECT_TRUE(logs->Lines().empty()) << "a desktop without ads is no fault to log";
}

TEST_F(AdvertisementServiceTest, EveryRewardedPlacementIsPaidOnADesktop) {
    UseService(false);
    for (const char* placement :
         {"RouletteSpin", "X2", "BuyChange", "BuyDestroy", "BuyShuffle", "BuyUndo", "BuyBooster", "DailyX2",
          "SkipMissionDelay", "MovieReward", "BuildUpgrade", "AdditionalChestPopup"}) {
        // Emptied for each placement, so that a report left from the one before cannot make up for
        // a missing one.
        heard.clear();
        Request(placement, std::string(placement) != "RouletteSpin");
        ASSERT_TRUE(UntilQueueEmpty()) << placement;
        EXPECT_EQ(heard, (std::vector<std::string>{"true", "complete"})) << placement;
    }
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0)
        << testing::PrintToString(logs->Texts(LogLevel::Warning));
}

TEST_F(AdvertisementServiceTest, EachAttemptEndsInOneReportThenTheCompleteSignal) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Advertisements>()> network;
        bool withSkip;
        std::vector<std::string> heard;
    };
    // The order differs with the ending. A watched video gives its result and then the complete
    // signal; a skipped one gives the complete signal and then the skip callback. Whatever the
    // network sends after the first answer is dropped, so the second success and the success after
    // a skip are not heard.
    const Case cases[] = {
        {"no video loaded", [] { return std::make_unique<Advertisements>(); }, true, {"false", "complete"}},
        {"closed early",
         [] { return std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::Skip); },
         true,
         {"shown", "complete", "skipped"}},
        {"closed early without a skip callback",
         [] { return std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::Skip); },
         false,
         {"shown", "complete"}},
        {"the network reports twice",
         [] { return std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::WatchTwice); },
         true,
         {"shown", "true", "complete"}},
        {"a result after the skip",
         [] { return std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::SkipThenWatch); },
         true,
         {"shown", "complete", "skipped"}},
    };
    for (const Case& c : cases) {
        // Replace has to come before Service is asked for, so that the reference and the listeners
        // belong to this case's network and not to the one just replaced.
        AdvertisementService::Replace(c.network());
        auto& ads = AdvertisementService::Service();
        heard.clear();
        ads.RewardedVideoShowComplete.Add([this] { heard.push_back("complete"); });
        ads.RewardedVideoShown.Add([this] { heard.push_back("shown"); });
        ads.ShowRewardVideoPopup(
            "BuyUndo", [this](bool watched) { heard.push_back(watched ? "true" : "false"); },
            c.withSkip ? Advertisements::VideoSkipped([this] { heard.push_back("skipped"); }) : nullptr);
        // The popups run over several frames. The list is compared only when the queue is empty,
        // so a late second report would be caught too.
        CloseMonologIfShown();
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

TEST_F(AdvertisementServiceTest, TheNetworkIsSetUpWithoutTheConsentThePlayerHasNotGiven) {
    UseService();
    // The order counts as well as the calls: the listeners, the caching and the disabled sources
    // are all in place before Initialize, which comes last.
    const std::vector<std::string> expected = {"LocationCheck off",          "StorageCheck off",
                                               "Listener RewardedVideo",     "Listener Banner",
                                               "Listener Interstitial",      "AutoCache Interstitial on",
                                               "AutoCache RewardedVideo on", "Cache RewardedVideo",
                                               "Cache Interstitial",         "Disable source_a",
                                               "Disable source_b",           "Initialize"};
    EXPECT_EQ(network->Calls(), expected);
    EXPECT_EQ(network->appKey, AdvertisementsGlobal::appKey);
    EXPECT_EQ(network->formats, Marvolt::Advertisement::AdFormat::RewardedVideo |
                                    Marvolt::Advertisement::AdFormat::Banner |
                                    Marvolt::Advertisement::AdFormat::Interstitial);
    EXPECT_FALSE(network->consentGiven);
    // A second call must not reach the network again, so the count stays at 1.
    service->Initialize();
    EXPECT_EQ(network->Count("Initialize"), 1) << "once";
}

TEST_F(AdvertisementServiceTest, InterstitialsFollowTheirRulesAndMuteWhileOnScreen) {
    struct Case {
        const char* name;
        const char* remoteSettings; // kept from an earlier run
        bool member;
        bool paid;
        bool shown;
    };
    // The results window's own rule (loaded, past the first start) has its test there.
    const Case cases[] = {
        {"the remote switch off", R"({"CanShowInterstitial": false})", false, false, false},
        {"a member", "{}", true, false, false},
        {"a player who has paid", "{}", false, true, false},
        {"anyone else", "{}", false, false, true},
    };
    for (const Case& c : cases) {
        // The address matches only for the first element, the one case that still has the
        // framework's own set-up.
        Fresh(&c == cases);
        // Written after Fresh and before UseService, so the settings are on disk when the service
        // is set up. The unnamed stream closes at the end of the statement, which flushes the text
        // in time.
        std::ofstream(std::filesystem::path(engine::Platform::persistentDataPath()) /
                      Marvolt::RemoteSettings::CacheFileName)
            << c.remoteSettings;
        UseService();
        MembershipState::Instance().SetIsMember(c.member);
        if (c.paid)
            service->SetIAPBought();
        // The flag is read with no step between, so the loaded callback must set it directly and
        // not leave it to the main thread's next frame.
        network->OnItsThread([this] { network->interstitial->OnInterstitialLoaded(false); });
        ASSERT_TRUE(service->IsInterstitialLoaded()) << c.name;
        service->ShowInterstitial(false);
        EXPECT_EQ(network->Count("Show Interstitial"), c.shown ? 1 : 0) << c.name;
        if (!c.shown) {
            // Gives a report that was wrongly queued the time to show up before the list is found
            // empty.
            Step(2);
            EXPECT_EQ(Reports(), std::vector<std::string>{}) << c.name;
            continue;
        }
        // The callback has two parts: the loaded flag falls at once, while the mute and the two
        // reports wait for the step on the main thread.
        network->OnItsThread([this] { network->interstitial->OnInterstitialShown(); });
        EXPECT_FALSE(service->IsInterstitialLoaded()) << "the shown one is used up";
        Step();
        EXPECT_TRUE(engine::Audio::Muted());
        EXPECT_EQ(Reports(), (std::vector<std::string>{"global_ads_interstitial", "x8vn3c"}));
        EXPECT_TRUE(Services::AnalyticsCollector::Instance().Sent().front().params.empty())
            << "an empty dictionary";
        // Closing lifts the mute and adds one more report to the two from the show.
        network->OnItsThread([this] { network->interstitial->OnInterstitialClosed(); });
        Step();
        EXPECT_FALSE(engine::Audio::Muted());
        EXPECT_EQ(Reports(), (std::vector<std::string>{"global_ads_interstitial", "x8vn3c", "m4hz6p"}));
        // One caching call belongs to the set-up, one to the show and one to the close, which
        // makes at least 3.
        EXPECT_GE(network->Count("Cache Interstitial"), 3)
            << "the next one is cached at the show and the close";
    }
}

TEST_F(AdvertisementServiceTest, TheBannerIsForNeitherMembersNorPlayersWhoHavePaid) {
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
        Fresh(&c == cases);
        UseService();
        MembershipState::Instance().SetIsMember(c.member);
        if (c.paid)
            service->SetIAPBought();
        int bannerShown = 0;
        // Counts the service's own signal, as distinct from the call to the network counted below.
        service->BannerShown.Add([&] { ++bannerShown; });
        service->ShowBanner();
        EXPECT_EQ(network->Count("Show Banner"), c.shown) << c.name;
        if (c.shown) {
            network->OnItsThread([this] { network->banner->OnBannerShown(); });
            // The network answers on its own thread, and listeners must not run there: the count
            // stays 0 until the step hands the signal over.
            EXPECT_EQ(bannerShown, 0) << "raised on the main thread";
            Step();
            EXPECT_EQ(bannerShown, 1) << c.name;
        }
    }
}

TEST_F(AdvertisementServiceTest, TheRecordIsStampedAtGameStartCountsGameEndsAndSurvivesARelaunch) {
    UseService(false);
    AdvertisementData& fresh = service->Data();
    EXPECT_EQ(fresh.SessionEndedCount, 0);
    EXPECT_FALSE(fresh.IAPBought);
    EXPECT_EQ(fresh.TimeLastInterstitial, Marvolt::Nrbf::DateTime{});
    EXPECT_EQ(fresh.TimeStartGame, Marvolt::Nrbf::DateTime{});
    EXPECT_TRUE(fresh.CanInterstitialShow());
    // Both delays are in hours: 0.05 is 3 minutes and 0.008333334 is 30 seconds.
    EXPECT_FLOAT_EQ(AdvertisementData::DelayAfterLastInterstitial(), 0.05f);
    EXPECT_FLOAT_EQ(AdvertisementData::DelayAfterStartGame(), 0.008333334f);
    // A tick is 100 ns, so 30 s are 300,000,000 ticks. The delay is a float and cannot hold 1/120
    // exactly, hence the tolerance of 100 ticks.
    EXPECT_NEAR(static_cast<double>(fresh.EndTimeDelayAfterStart().ticks), 300'000'000, 100)
        << "30 s after the earliest time";

    auto* boardObject = engine::GameObject::Create("Board", nullptr, false);
    Board* board = boardObject->AddComponent<Board>();
    // The board's signals are raised by hand, so no game has to be played to reach the service's
    // listeners.
    Board::GameStart().SafeInvoke(*board, GameStartEventArgs::NewGame());
    // An exact match is possible only because the engine's clock does not move between the signal
    // and this line.
    EXPECT_EQ(service->Data().TimeStartGame,
              Marvolt::Nrbf::DateTime::FromTimePoint(engine::Clock::LocalNow(),
                                                     Marvolt::Nrbf::DateTime::Kind::Local));
    Board::GameFinished().SafeInvoke(GameOverEventArgs{});
    Board::GameFinished().SafeInvoke(GameOverEventArgs{});
    service->SetIAPBought();
    EXPECT_EQ(service->Data().SessionEndedCount, 2);
    EXPECT_FALSE(service->Data().CanInterstitialShow());
    // Saving goes on in the background, so reading the file before the writes are done could find
    // an older record or none.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));

    // Loaded straight from the file and not through the service, whose copy in memory would hide a
    // failed save.
    auto saved = Marvolt::Storage::Load<AdvertisementData>(AdvertisementsGlobal::FileNameData());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->SessionEndedCount, 2);
    EXPECT_TRUE(saved->IAPBought);
    EXPECT_EQ(saved->TimeStartGame, service->Data().TimeStartGame);
    EXPECT_EQ(std::filesystem::path(AdvertisementsGlobal::FileNameData()).filename(),
              Marvolt::StringExtensions::ToMD5("Advertisement.data"));
}

TEST_F(AdvertisementServiceTest, ADamagedRecordGivesAFreshOneWithAWarning) {
    // An output stream does not create folders. Without this the write would fail silently and the
    // service would find no record instead of a damaged one.
    std::filesystem::create_directories(
        std::filesystem::path(AdvertisementsGlobal::FileNameData()).parent_path());
    std::ofstream(AdvertisementsGlobal::FileNameData(), std::ios::binary) << "not a record";
    UseService(false);
    EXPECT_EQ(service->Data().SessionEndedCount, 0);
    EXPECT_FALSE(service->Data().IAPBought);
    // Exactly one, so the fresh record is neither silent nor reported twice.
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 1)
        << testing::PrintToString(logs->Texts(LogLevel::Warning));
}

TEST_F(AdvertisementServiceTest, WithoutThePopupInThePoolTheCallerHearsFalseAtOnce) {
    // The pool is left without any object before the request is made, so the popup cannot be found
    // in it.
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson({{"objects", nlohmann::json::array()}}));
    Marvolt::PoolObjects::Instance().Init(nullptr);
    UseService(false);
    Request("X2");
    // Compared right after the request with no step, so the refusal and the complete signal both
    // come inside the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "complete"}));
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "nothing waits in the queue";
    EXPECT_TRUE(logs->Has(LogLevel::Error, "[VideoAdsPopup] The video popup is missing"));
}

TEST_F(AdvertisementServiceTest, AResetBringsBackTheGamesOwnService) {
    AdvertisementService::Replace(std::make_unique<Advertisements>());
    // The plain double starts with no video loaded, while the game's own service has one, so this
    // flag tells the two apart after the restart.
    EXPECT_FALSE(AdvertisementService::Service().IsRewardedVideoLoaded()) << "the double's flag";
    Restart();
    EXPECT_TRUE(AdvertisementService::Service().IsRewardedVideoLoaded());
}

} // namespace
