#pragma once
// The card and coin tables of one rarity: cards to unlock, the number of levels and the
// price of every level. Level indexes run from 0 (just unlocked, shown as level 1) to
// levelsCount - 1; entry i of heroUpgradesLevels is the price of going from i - 1 to i.

#include "heroes/HeroRarity.h"
#include "heroes/HeroUpgradeLevelInfo.h"

#include <memory>
#include <string>
#include <vector>

class Rarity : public Marvolt::Data::Data {
public:
    int32_t cardsToUnlock = 0;
    int32_t levelsCount = 0;
    std::vector<std::shared_ptr<HeroUpgradeLevelInfo>> heroUpgradesLevels;

    // "epic", "rare", and "common" for any other value.
    static std::string GetRarityString(HeroRarity rarity);

    NRBF_RECORD("Rarity")
    template <class F> static void NrbfFields(F& f) {
        f("cardsToUnlock", &Rarity::cardsToUnlock);
        f("levelsCount", &Rarity::levelsCount);
        f("heroUpgradesLevels", &Rarity::heroUpgradesLevels);
    }
};
