/*
 * Supplies default card targets for ads heroes.
 */
#include "heroes/HeroInfo.h"

const std::vector<int32_t>& HeroInfo::DefaultAdsUpgradeCost() {
    static const std::vector<int32_t> costs = {4, 6, 8, 10, 11, 12, 13};
    return costs;
}

void HeroInfo::ApplyAdsDefaults() {
    if (!AdsHero || !AdsUpgradeCost.empty())
        return;
    // An empty upgrade list replaces the unlock cost too, even one already set; a filled list
    // leaves both alone.
    AdsUnlockCost = DefaultAdsUnlockCost;
    AdsUpgradeCost = DefaultAdsUpgradeCost();
}
