#pragma once
// An older form of a hero level's settings: a price in one currency and the skills' numbers.
// The game reads its hero levels from the rarity tables instead.

#include "heroes/CostType.h"
#include "heroes/SkillTypes.h"

#include <memory>
#include <vector>

class HeroLevel : public Marvolt::Data::Data {
public:
    int32_t cost = 0;
    CostType costType = CostType::Coins;
    std::vector<std::shared_ptr<SkillTypes>> skills;

    NRBF_RECORD("HeroLevel")
    template <class F> static void NrbfFields(F& f) {
        f("cost", &HeroLevel::cost);
        f("costType", &HeroLevel::costType);
        f("skills", &HeroLevel::skills);
    }
};
