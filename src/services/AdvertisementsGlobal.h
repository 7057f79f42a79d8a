#pragma once
// The advertising service of this build. It has no advertising network, so it answers as
// the game does on a development desktop: a rewarded video counts as loaded and completes
// at once with success; interstitials and banners are not shown.

#include "services/Advertisements.h"

namespace Marvolt::Advertisement {

class AdvertisementsGlobal : public Services::Advertisements {
public:
    bool IsRewardedVideoLoaded() const override { return true; }
    bool IsInterstitialLoaded() const override { return false; }
    void ShowRewardedVideo(VideoResult completed, VideoSkipped skipped) override;
    void ShowBanner() override {}
    void ShowInterstitial(bool withoutCheck) override {}
};

} // namespace Marvolt::Advertisement
