#pragma once
// The bottom banner of the advertising service. Show asks the network for it unless there is
// no network (a development desktop) or the owner's rule says no (a member, a player who has
// paid). The network's shown answer raises Shown on the main thread.

#include "services/AdNetwork.h"
#include "services/MainThreadPost.h"

#include <functional>

namespace Services {

class BannerGlobal : public Marvolt::Advertisement::BannerListener {
public:
    BannerGlobal(Marvolt::Advertisement::AdNetwork* network, std::function<bool()> noPaidAds)
        : network_(network), noPaidAds_(std::move(noPaidAds)) {}

    // The banner has appeared. Main thread.
    std::function<void()> Shown;

    void Show();

    void OnBannerLoaded(int, bool) override {}
    void OnBannerFailedToLoad() override {}
    void OnBannerShown() override;
    void OnBannerClicked() override {}
    void OnBannerExpired() override {}

private:
    Marvolt::Advertisement::AdNetwork* network_;
    std::function<bool()> noPaidAds_;
    Marvolt::Advertisement::MainThreadPost main_;
};

} // namespace Services
