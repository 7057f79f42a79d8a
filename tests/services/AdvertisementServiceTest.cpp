#include "services/AdvertisementService.h"
#include "services/AdvertisementsGlobal.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::LogLevel;
using Services::Advertisements;
using Services::AdvertisementService;

namespace {

class AdvertisementServiceTest : public testing_support::EngineFixture {
protected:
    // Records what the caller and the service's events hear, in order.
    void Listen(Advertisements& ads) {
        ads.RewardedVideoShowComplete.Add([this] { heard.push_back("complete"); });
        ads.RewardedVideoShown.Add([this] { heard.push_back("shown"); });
        ads.BannerShown.Add([this] { heard.push_back("banner"); });
    }
    Advertisements::VideoResult Result() {
        return [this](bool watched) {
            heard.push_back(watched ? "watched" : "not shown");
        };
    }
    Advertisements::VideoSkipped Skipped() {
        return [this] {
            heard.push_back("skipped");
        };
    }
    std::vector<std::string> heard;
};

// A network whose videos the player closes early, or that calls back twice.
class ScriptedNetwork : public Advertisements {
public:
    enum class Ending { Skip, WatchTwice, SkipThenWatch };
    explicit ScriptedNetwork(Ending ending) : ending(ending) { SetIsRewardedVideoLoaded(true); }
    void ShowRewardedVideo(VideoResult completed, VideoSkipped skipped) override {
        RewardedVideoShown.SafeInvoke();
        if (ending == Ending::WatchTwice) {
            completed(true);
            completed(true);
        } else {
            skipped();
            if (ending == Ending::SkipThenWatch)
                completed(true);
        }
    }
    Ending ending;
};

TEST_F(AdvertisementServiceTest, TheGamesServiceAnswersAsADevelopmentDesktop) {
    auto& ads = AdvertisementService::Service();
    EXPECT_NE(dynamic_cast<Marvolt::Advertisement::AdvertisementsGlobal*>(&ads), nullptr);
    EXPECT_EQ(&ads, &AdvertisementService::Service()) << "one service";
    Listen(ads);
    ads.Initialize();
    EXPECT_TRUE(ads.IsRewardedVideoLoaded());
    EXPECT_FALSE(ads.IsInterstitialLoaded());

    ads.ShowRewardedVideo(Result(), Skipped());
    EXPECT_EQ(heard, (std::vector<std::string>{"watched"})) << "completes at once with success";

    heard.clear();
    ads.ShowInterstitial(false);
    ads.ShowInterstitial(true);
    ads.ShowBanner();
    EXPECT_TRUE(heard.empty()) << "no interstitial and no banner is shown";
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    EXPECT_TRUE(logs->Lines().empty()) << "a desktop without ads is no fault to log";
}

TEST_F(AdvertisementServiceTest, EveryRewardedPlacementIsPaidAtOnce) {
    auto& ads = AdvertisementService::Service();
    Listen(ads);
    for (const char* placement :
         {"RouletteSpin", "X2", "BuyChange", "BuyDestroy", "BuyShuffle", "BuyUndo", "BuyBooster", "DailyX2",
          "SkipMissionDelay", "MovieReward", "BuildUpgrade", "AdditionalChestPopup"}) {
        heard.clear();
        ads.ShowRewardVideoPopup(placement, Result(), Skipped());
        EXPECT_EQ(heard, (std::vector<std::string>{"watched", "complete"})) << placement;
    }
    heard.clear();
    ads.ShowRewardVideoPopup("RouletteSpin", Result(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"watched", "complete"})) << "no skip callback";
    EXPECT_TRUE(logs->Lines().empty());
}

TEST_F(AdvertisementServiceTest, EachAttemptEndsInOneReportThenTheCompleteSignal) {
    struct Case {
        const char* name;
        std::unique_ptr<Advertisements> network;
        bool withSkip;
        std::vector<std::string> heard;
    };
    auto unloaded = std::make_unique<Advertisements>();
    Case cases[] = {
        {"no video loaded", std::move(unloaded), true, {"not shown", "complete"}},
        {"closed early",
         std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::Skip),
         true,
         {"shown", "complete", "skipped"}},
        {"closed early without a skip callback",
         std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::Skip),
         false,
         {"shown", "complete"}},
        {"the network reports twice",
         std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::WatchTwice),
         true,
         {"shown", "watched", "complete"}},
        {"a result after the skip",
         std::make_unique<ScriptedNetwork>(ScriptedNetwork::Ending::SkipThenWatch),
         true,
         {"shown", "complete", "skipped"}},
    };
    for (auto& c : cases) {
        AdvertisementService::Replace(std::move(c.network));
        auto& ads = AdvertisementService::Service();
        heard.clear();
        Listen(ads);
        ads.ShowRewardVideoPopup("BuyUndo", Result(), c.withSkip ? Skipped() : nullptr);
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

TEST_F(AdvertisementServiceTest, AMissingResultCallbackIsLoggedAndTheAttemptStillEnds) {
    auto& ads = AdvertisementService::Service();
    Listen(ads);
    ads.ShowRewardVideoPopup("X2", nullptr, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(logs->Has(LogLevel::Error, "[VideoAdsPopup] Missing callback"));
}

TEST_F(AdvertisementServiceTest, AResetBringsBackTheGamesOwnService) {
    AdvertisementService::Replace(std::make_unique<Advertisements>());
    EXPECT_FALSE(AdvertisementService::Service().IsRewardedVideoLoaded()) << "the double's flag";
    Restart();
    EXPECT_TRUE(AdvertisementService::Service().IsRewardedVideoLoaded());
}

} // namespace
