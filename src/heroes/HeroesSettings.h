#pragma once
// The hero settings asset "HeroesSettings": the roster in its order with every hero's
// rarity, tables and skills, and the tables of the three rarities. Loaded once on first
// use; without a readable asset the roster is empty.
//
// The asset is JSON. Each rarity table is {"cardsToUnlock", "levelsCount",
// "heroUpgradesLevels": [{"upgradeCost", "cardsToUpgrade"}, ...]}; a hero is {"heroId",
// "rarityType", "Available", "BonusHero", "BonusProperties", "AdsHero", "AdsUnlockCost",
// "AdsUpgradeCost", "heroSkills": [{"skillType", "skillLevels": [[values], ...]}]} with its
// enumerations by name; a hero without a "rarity" table of its own uses its rarity's.
// A hero the game could not play with (an unknown or repeated id, tables shorter than its
// levels, too few values for a skill) is left out with a warning naming it.

#include "heroes/HeroInfo.h"
#include "heroes/HeroRarity.h"
#include "heroes/Rarity.h"

#include "foundation/Singleton.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

class HeroesSettings : public Marvolt::Singleton<HeroesSettings> {
public:
    static constexpr const char* AssetPath = "HeroesSettings";

    std::vector<std::shared_ptr<HeroInfo>> heroes;
    std::shared_ptr<Rarity> CommonRarity;
    std::shared_ptr<Rarity> RareRarity;
    std::shared_ptr<Rarity> EpicRarity;

    // Epic and Rare their tables, any other value the common one.
    const Rarity& GetRarityByType(HeroRarity rarity) const;
    // The settings record of a hero, or null.
    std::shared_ptr<HeroInfo> Find(HeroId id) const;

    // Settings read from a designer document (the asset's contents).
    static std::unique_ptr<HeroesSettings> FromJson(const nlohmann::json& document);

private:
    friend class Marvolt::Singleton<HeroesSettings>;
    HeroesSettings();
    // An empty roster with three empty rarity tables.
    explicit HeroesSettings(bool empty);

    void Read(const nlohmann::json& document);
};
