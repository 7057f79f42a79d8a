#pragma once
// The league era whose progress grants a bonus hero.

#include "common/LeagueType.h"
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

// The bonus mark named as a league (Quella, Medieval, Modern, Hitech); None for the others.
inline BonusHeroProperties LeagueBonus(LeagueType league) {
    switch (league) {
    case LeagueType::Quella:
        return BonusHeroProperties::Quella;
    case LeagueType::Medieval:
        return BonusHeroProperties::Medieval;
    case LeagueType::Modern:
        return BonusHeroProperties::Modern;
    case LeagueType::Hitech:
        return BonusHeroProperties::Hitech;
    default:
        return BonusHeroProperties::None;
    }
}
