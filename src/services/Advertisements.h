#pragma once
// The game's one door to the advertising network: rewarded videos that pay the player,
// interstitials between games and the bottom banner. The base class keeps the loaded flags
// it is told and shows nothing; the service's own class (AdvertisementsGlobal) answers for
// this build, and a test may put a double of its own in its place.

#include "foundation/Event.h"

#include <functional>
#include <string>

namespace Services {

class Advertisements {
public:
    using VideoResult = std::function<void(bool watched)>;
    using VideoSkipped = std::function<void()>;

    virtual ~Advertisements() = default;

    // A rewarded video has started on screen.
    Marvolt::Event<> RewardedVideoShown;
    // The banner has appeared.
    Marvolt::Event<> BannerShown;
    // A rewarded-video attempt has ended in any way, after its caller was told.
    Marvolt::Event<> RewardedVideoShowComplete;
    // Set by the game-over results when their doubling video was watched.
    bool X2RewardVideoShowed = false;

    virtual bool IsRewardedVideoLoaded() const { return isRewardedVideoLoaded_; }
    virtual void SetIsRewardedVideoLoaded(bool value) { isRewardedVideoLoaded_ = value; }
    virtual bool IsInterstitialLoaded() const { return isInterstitialLoaded_; }
    virtual void SetIsInterstitialLoaded(bool value) { isInterstitialLoaded_ = value; }
    virtual void ShowBanner() {}
    // Shows a rewarded video: completed(true) once it was watched to the end, skipped() when
    // the player closed it early.
    virtual void ShowRewardedVideo(VideoResult completed, VideoSkipped skipped) {}
    // Shows an interstitial if the rules allow; withoutCheck has no effect.
    virtual void ShowInterstitial(bool withoutCheck) {}
    virtual void Initialize() {}

    // The entry of every rewarded video, itemType naming the placement: opens the video-ads
    // popup (VideoAdsPopup), which runs the attempt, and reports the request (r2pb5k). The
    // caller learns the outcome once, after the popup has closed: action(true) watched,
    // action(false) no video could be shown, or skipped() closed early (after the mentor's
    // monolog); RewardedVideoShowComplete follows. Without the popup in the pool (a broken
    // asset) an error is logged and the caller hears false at once.
    void ShowRewardVideoPopup(const std::string& itemType, VideoResult action, VideoSkipped skipped);

private:
    bool isRewardedVideoLoaded_ = false;
    bool isInterstitialLoaded_ = false;
};

} // namespace Services
