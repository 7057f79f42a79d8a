#pragma once
// The port to an advertising network: what the advertising service asks of one, and the
// listeners through which it answers, per format. A network calls its listeners on a thread
// of its own. This build has no network (a development desktop); tests put a double in its
// place.

#include <string>
#include <vector>

namespace Marvolt::Advertisement {

// The formats, as flags for the network's start.
enum class AdFormat : int { Interstitial = 1, Banner = 2, RewardedVideo = 4, NonSkippableVideo = 8 };

constexpr int operator|(AdFormat a, AdFormat b) { return static_cast<int>(a) | static_cast<int>(b); }
constexpr int operator|(int a, AdFormat b) { return a | static_cast<int>(b); }

class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool precache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    // The reward point was reached.
    virtual void OnRewardedVideoFinished() = 0;
    // The video left the screen; finished says whether the reward point was reached.
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

class InterstitialListener {
public:
    virtual ~InterstitialListener() = default;
    virtual void OnInterstitialLoaded(bool precache) = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialExpired() = 0;
};

class BannerListener {
public:
    virtual ~BannerListener() = default;
    virtual void OnBannerLoaded(int height, bool precache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerExpired() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Set-up, before Initialize.
    virtual void SetLocationPermissionCheck(bool on) = 0;
    virtual void SetExternalStoragePermissionCheck(bool on) = 0;
    virtual void SetRewardedVideoListener(RewardedVideoListener* listener) = 0;
    virtual void SetInterstitialListener(InterstitialListener* listener) = 0;
    virtual void SetBannerListener(BannerListener* listener) = 0;
    virtual void SetAutoCache(AdFormat format, bool on) = 0;
    // The mediated sources the game does not use; a setting of the network.
    virtual std::vector<std::string> SourcesToDisable() const = 0;
    virtual void DisableSource(const std::string& name) = 0;
    // Starts the network for the formats (AdFormat flags). consentGiven: whether the player
    // agreed to personalised ads.
    virtual void Initialize(const std::string& appKey, int formats, bool consentGiven) = 0;

    virtual void Cache(AdFormat format) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    virtual bool CanShow(AdFormat format) const = 0;
    // Shows an ad of the format; a banner stands at the bottom of the screen.
    virtual void Show(AdFormat format) = 0;
};

} // namespace Marvolt::Advertisement
