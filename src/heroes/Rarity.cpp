/*
 * Gives the lowercase name of a rarity, falling back to "common".
 */
#include "heroes/Rarity.h"

std::string Rarity::GetRarityString(HeroRarity rarity) {
    switch (rarity) {
    case HeroRarity::Epic:
        return "epic";
    case HeroRarity::Rare:
        return "rare";
    default:
        return "common";
    }
}
