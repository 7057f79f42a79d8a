#pragma once
// The price of one hero level: the coins and the cards it takes to reach it.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class HeroUpgradeLevelInfo : public Marvolt::Data::Data {
public:
    int32_t upgradeCost = 0;
    int32_t cardsToUpgrade = 0;

    HeroUpgradeLevelInfo() = default;
    HeroUpgradeLevelInfo(int32_t upgradeCost, int32_t cardsToUpgrade)
        : upgradeCost(upgradeCost), cardsToUpgrade(cardsToUpgrade) {}

    NRBF_RECORD("HeroUpgradeLevelInfo")
    template <class F> static void NrbfFields(F& f) {
        f("upgradeCost", &HeroUpgradeLevelInfo::upgradeCost);
        f("cardsToUpgrade", &HeroUpgradeLevelInfo::cardsToUpgrade);
    }
};
