/*
 * Turns the network's interstitial callbacks into a loaded flag, the game's mute and analytics
 * reports. The flag is atomic because it is written on the network's thread, while audio and
 * analytics are reached through main_.
 */
#include "services/InterstitialGlobal.h"

#include "engine/Audio.h"
#include "foundation/RemoteData.h"
#include "services/AnalyticsCollector.h"

namespace Marvolt::Advertisement {

void InterstitialGlobal::Show() {
    // An empty noPaidAds_ spares nobody; the rule is asked last, once a network and the remote
    // switch allow an interstitial.
    if (!network_ || !Marvolt::RemoteData::CanShowInterstitial || (noPaidAds_ && noPaidAds_()))
        return;
    network_->Show(AdFormat::Interstitial);
    network_->Cache(AdFormat::Interstitial);
}

void InterstitialGlobal::OnInterstitialLoaded(bool) { _isLoaded = true; }

void InterstitialGlobal::OnInterstitialFailedToLoad() { _isLoaded = false; }

void InterstitialGlobal::OnInterstitialShown() {
    network_->Cache(AdFormat::Interstitial);
    // The interstitial on screen is used up, so IsLoaded answers false until the network reports
    // another one loaded.
    _isLoaded = false;
    main_.Run([] {
        engine::Audio::SetMuted(true);
        auto& analytics = Services::AnalyticsCollector::Instance();
        analytics.GlobalAdsInterstitialShown();
        analytics.ITStart();
    });
}

void InterstitialGlobal::OnInterstitialClosed() {
    network_->Cache(AdFormat::Interstitial);
    // Lifts the mute set in OnInterstitialShown and reports the finish that goes with its ITStart.
    main_.Run([] {
        engine::Audio::SetMuted(false);
        Services::AnalyticsCollector::Instance().ITFinish();
    });
}

void InterstitialGlobal::OnInterstitialClicked() {
    main_.Run([] { Services::AnalyticsCollector::Instance().ITClick(); });
}

} // namespace Marvolt::Advertisement
