#pragma once
// The interstitial side of the advertising service. Show asks the network for an
// interstitial unless there is no network (a development desktop), the remote switch
// "CanShowInterstitial" is off or the owner's rule says no (a member, a player who has paid).
// The network calls the listener on its own thread: the loaded flag is set there; the global
// mute while it is on screen and the reports run on the main thread.

#include "services/AdNetwork.h"
#include "services/MainThreadPost.h"

#include <atomic>
#include <functional>

namespace Marvolt::Advertisement {

class InterstitialGlobal : public InterstitialListener {
public:
    // network may be null; noPaidAds answers whether the player is spared interstitials.
    InterstitialGlobal(AdNetwork* network, std::function<bool()> noPaidAds)
        : network_(network), noPaidAds_(std::move(noPaidAds)) {}

    bool IsLoaded() const { return _isLoaded; }
    void Show();

    void OnInterstitialLoaded(bool precache) override;
    void OnInterstitialFailedToLoad() override;
    void OnInterstitialShowFailed() override {}
    void OnInterstitialShown() override;
    void OnInterstitialClosed() override;
    void OnInterstitialClicked() override;
    void OnInterstitialExpired() override {}

private:
    AdNetwork* network_;
    std::function<bool()> noPaidAds_;
    MainThreadPost main_;
    std::atomic<bool> _isLoaded{false};
};

} // namespace Marvolt::Advertisement
