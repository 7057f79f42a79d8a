/*
 * Works out when the two interstitial delays end, reading the hours from RemoteData on each call,
 * so a changed value moves the end time at once.
 */
#include "services/AdvertisementData.h"

#include "foundation/RemoteData.h"

#include <cstdint>

namespace Marvolt::Advertisement {

namespace {
// Ticks are tenths of a microsecond.
Marvolt::Nrbf::DateTime After(Marvolt::Nrbf::DateTime time, float hours) {
    // 1.5 hours give 5400 seconds, or 54,000,000,000 ticks: too many for 32 bits, hence int64_t,
    // and the product is taken in double to keep precision.
    time.ticks += static_cast<int64_t>(static_cast<double>(hours) * 3600.0 * 1e7);
    return time;
}
} // namespace

float AdvertisementData::DelayAfterLastInterstitial() { return Marvolt::RemoteData::InterstitialDelay; }

float AdvertisementData::DelayAfterStartGame() { return Marvolt::RemoteData::InterstitialDelayAfterStart; }

Marvolt::Nrbf::DateTime AdvertisementData::EndTimeDelayAfterLastInterstitial() const {
    return After(TimeLastInterstitial, DelayAfterLastInterstitial());
}

Marvolt::Nrbf::DateTime AdvertisementData::EndTimeDelayAfterStart() const {
    return After(TimeStartGame, DelayAfterStartGame());
}

} // namespace Marvolt::Advertisement
