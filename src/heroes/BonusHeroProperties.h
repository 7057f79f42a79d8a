#pragma once
// The league era whose progress grants a bonus hero.

#include "foundation/Nrbf.h"

#include <string>

enum class BonusHeroProperties { None = 0, Quella = 1, Medieval = 2, Modern = 3, Hitech = 4, Reset = 5 };
NRBF_ENUM(BonusHeroProperties, "BonusHeroProperties")

// The text key shown on a locked bonus hero: its era's unlock text; the prestige reset's
// text for Reset and every other value.
inline std::string BonusHeroDescriptionKey(BonusHeroProperties properties) {
    switch (properties) {
    case BonusHeroProperties::Quella:
        return "bonusHero_unlock_quella";
    case BonusHeroProperties::Medieval:
        return "bonusHero_unlock_medieval";
    case BonusHeroProperties::Modern:
        return "bonusHero_unlock_modern";
    case BonusHeroProperties::Hitech:
        return "bonusHero_unlock_hitech";
    default:
        return "bonusHero_unlock_reset";
    }
}
