#pragma once
// What the advertising service keeps across runs: the games finished, whether the player has
// paid real money (then no interstitial and no banner is shown), and two time stamps. The
// delays built on the stamps are settings no rule reads: interstitials are not paced by time.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

namespace Marvolt::Advertisement {

class AdvertisementData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order; a fresh record has 0, false and the earliest time.
    // Games finished since the record was made.
    float SessionEndedCount = 0;
    bool IAPBought = false;
    // Never written.
    Marvolt::Nrbf::DateTime TimeLastInterstitial;
    // The device clock at the last game start.
    Marvolt::Nrbf::DateTime TimeStartGame;

    bool CanInterstitialShow() const { return !IAPBought; }
    // The remote delays, in hours.
    static float DelayAfterLastInterstitial();
    static float DelayAfterStartGame();
    // The stamps plus their delays, as saved times (the earliest time does not fit a time
    // point of the system clock).
    Marvolt::Nrbf::DateTime EndTimeDelayAfterLastInterstitial() const;
    Marvolt::Nrbf::DateTime EndTimeDelayAfterStart() const;

    NRBF_RECORD("Marvolt.Advertisement.AdvertisementData")
    template <class F> static void NrbfFields(F& f) {
        f("SessionEndedCount", &AdvertisementData::SessionEndedCount);
        f("IAPBought", &AdvertisementData::IAPBought);
        f("TimeLastInterstitial", &AdvertisementData::TimeLastInterstitial);
        f("TimeStartGame", &AdvertisementData::TimeStartGame);
    }
};

} // namespace Marvolt::Advertisement
