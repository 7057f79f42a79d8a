#pragma once
// How rare a hero is: it picks the card and coin tables of the hero's levels, its card price
// in the shop and the background of its card.

#include "foundation/Nrbf.h"

enum class HeroRarity { Common = 0, Rare = 1, Epic = 2 };
NRBF_ENUM(HeroRarity, "HeroRarity")

// The value's name ("Common", "Rare", "Epic"), as the rarity backgrounds are named; any other
// value is named "Common".
inline const char* HeroRarityName(HeroRarity rarity) {
    switch (rarity) {
    case HeroRarity::Rare:
        return "Rare";
    case HeroRarity::Epic:
        return "Epic";
    default:
        return "Common";
    }
}
