#pragma once
// The advertising service of the game, over an advertising network through its adapters
// (rewarded video, non-skippable video, interstitial, banner). This build has no network, so
// it answers as a development desktop does: a rewarded video counts as loaded and completes
// at once with success; interstitials and banners are not shown. A test gives it a network
// double.
//
// Its record (AdvertisementData, in the file named by the MD5 of "Advertisement.data") is
// read by Initialize and saved at every game start and end and when the player first pays
// real money (every purchase the purchase port confirms). A member, or a player who has paid, sees no
// interstitial and no banner.

#include "foundation/Event.h"
#include "services/AdNetwork.h"
#include "services/AdvertisementData.h"
#include "services/Advertisements.h"
#include "services/BannerGlobal.h"
#include "services/InterstitialGlobal.h"
#include "services/RewardedVideoGlobal.h"

#include <memory>
#include <string>

namespace Marvolt::Advertisement {

class AdvertisementsGlobal : public Services::Advertisements {
public:
    // The network's application key, a setting of this build.
    static constexpr const char* appKey = "7f3a9c1e5b8d2046e9a1c7f3b5d8e0a2c4f6b8d0e2a4c6f8";

    // network null: a development desktop.
    explicit AdvertisementsGlobal(std::unique_ptr<AdNetwork> network = nullptr);
    ~AdvertisementsGlobal() override;

    // Never raised.
    Marvolt::Event<bool> OnAvailable;

    bool IsRewardedVideoLoaded() const override;
    bool IsInterstitialLoaded() const override;
    void ShowBanner() override;
    void ShowRewardedVideo(VideoResult completed, VideoSkipped skipped) override;
    void ShowInterstitial(bool withoutCheck) override;
    // Once, from the splash: reads the record, listens to the board's game start and end and
    // sets the network up. Later calls do nothing.
    void Initialize() override;

    // The player has made a real-money purchase: sets IAPBought and saves, the first time.
    void SetIAPBought();

    // The record; a fresh one until Initialize has read the file.
    AdvertisementData& Data() { return *data_; }
    // The record's file: the data folder and the MD5 of "Advertisement.data".
    static std::string FileNameData();

    RewardedVideoGlobal& RewardedVideo() { return *rewardedVideo_; }
    NonSkippableVideoGlobal& NonSkippableVideo() { return *nonSkippableVideo_; }
    InterstitialGlobal& Interstitial() { return *interstitial_; }
    Services::BannerGlobal& Banner() { return *banner_; }

private:
    // A member or a player who has paid.
    bool NoPaidAds() const;
    void Save();
    void SetUpNetwork();

    std::shared_ptr<AdvertisementData> data_ = std::make_shared<AdvertisementData>();
    std::unique_ptr<RewardedVideoGlobal> rewardedVideo_;
    std::unique_ptr<NonSkippableVideoGlobal> nonSkippableVideo_;
    std::unique_ptr<InterstitialGlobal> interstitial_;
    std::unique_ptr<Services::BannerGlobal> banner_;
    // Declared last, so it goes first: its thread stops before the adapters it calls.
    std::unique_ptr<AdNetwork> network_;
    bool initialized_ = false;
    Marvolt::HandlerId gameStart_ = 0, gameFinished_ = 0;
};

} // namespace Marvolt::Advertisement
