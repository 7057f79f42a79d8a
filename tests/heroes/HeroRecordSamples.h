#pragma once
// Sample records of the heroes' saved classes, for their golden files and round trips. The
// sample hero shares its rarity table with its settings record, as every hero of a rarity
// does, and holds a skill of each family.

#include "heroes/AddChange.h"
#include "heroes/AddDestroy.h"
#include "heroes/AddShuffle.h"
#include "heroes/AddUndo.h"
#include "heroes/BuildingsData.h"
#include "heroes/Hero.h"
#include "heroes/HeroCardsHolder.h"
#include "heroes/HeroInfo.h"
#include "heroes/HeroLevel.h"
#include "heroes/HeroesData.h"
#include "heroes/ModifyScore.h"
#include "heroes/RepaintAll.h"
#include "heroes/RepaintAround.h"
#include "heroes/SkillTypes.h"
#include "heroes/StoreHeroesData.h"
#include "heroes/TurnIntoBuild.h"

#include <memory>

namespace heroes_testing {

inline std::shared_ptr<HeroUpgradeLevelInfo> MakeSampleHeroUpgradeLevelInfo() {
    return std::make_shared<HeroUpgradeLevelInfo>(250, 20);
}

inline std::shared_ptr<Rarity> MakeSampleRarity() {
    auto rarity = std::make_shared<Rarity>();
    rarity->cardsToUnlock = 5;
    rarity->levelsCount = 3;
    rarity->heroUpgradesLevels = {std::make_shared<HeroUpgradeLevelInfo>(0, 0),
                                  std::make_shared<HeroUpgradeLevelInfo>(200, 10),
                                  std::make_shared<HeroUpgradeLevelInfo>(500, 20)};
    return rarity;
}

inline std::shared_ptr<SkillLevelInfo> MakeSampleSkillLevelInfo() {
    auto level = std::make_shared<SkillLevelInfo>(2);
    level->values = {12, 30};
    return level;
}

inline std::shared_ptr<SkillInfo> MakeSampleSkillInfo() {
    auto skill = std::make_shared<SkillInfo>();
    skill->skillType = HeroSkill::TurnIntoBuild;
    for (int i = 0; i < 3; ++i) {
        auto level = std::make_shared<SkillLevelInfo>(2);
        level->values = {12 + i, 30 + 5 * i};
        skill->skillLevels.push_back(level);
    }
    return skill;
}

inline std::shared_ptr<SkillInfo> MakeSampleOneValueSkill(HeroSkill kind, int first) {
    auto skill = std::make_shared<SkillInfo>();
    skill->skillType = kind;
    for (int i = 0; i < 3; ++i) {
        auto level = std::make_shared<SkillLevelInfo>(1);
        level->values = {first + i};
        skill->skillLevels.push_back(level);
    }
    return skill;
}

// An ads hero of Rare rarity granted by the Modern era, with a build, a score and a Change
// skill.
inline std::shared_ptr<HeroInfo> MakeSampleHeroInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->heroId = HeroId::Hero13;
    info->rarityType = HeroRarity::Rare;
    info->rarity = MakeSampleRarity();
    info->Available = HeroAvailable::True;
    info->BonusHero = true;
    info->BonusProperties = BonusHeroProperties::Modern;
    info->heroSkills = {MakeSampleSkillInfo(), MakeSampleOneValueSkill(HeroSkill::AddPersentToFinalScore, 5),
                        MakeSampleOneValueSkill(HeroSkill::AddConsumableChange, 1)};
    info->AdsHero = true;
    info->AdsUnlockCost = 10;
    info->AdsUpgradeCost = {4, 6};
    return info;
}

inline std::shared_ptr<HeroCardsHolder> MakeSampleHeroCardsHolder() {
    auto holder = std::make_shared<HeroCardsHolder>(HeroId::Hero07, 8);
    holder->_isLocked = false;
    holder->_newCanUpgrade = true;
    holder->_availableCardsCount = 9;
    return holder;
}

// The sample settings at level index 1, unlocked with cards toward the next level.
inline std::shared_ptr<Hero> MakeSampleHero() {
    auto hero = std::make_shared<Hero>(MakeSampleHeroInfo());
    hero->LevelIndex = 1;
    hero->_isNew = true;
    hero->heroCardsHolder->_isLocked = false;
    hero->heroCardsHolder->_targetCardsCount = 6;
    hero->heroCardsHolder->_availableCardsCount = 2;
    hero->LoadSkills();
    return hero;
}

inline std::shared_ptr<ModifyScore> MakeSampleModifyScore() { return std::make_shared<ModifyScore>(15); }
inline std::shared_ptr<AddUndo> MakeSampleAddUndo() { return std::make_shared<AddUndo>(2); }
inline std::shared_ptr<AddDestroy> MakeSampleAddDestroy() { return std::make_shared<AddDestroy>(3); }
inline std::shared_ptr<AddShuffle> MakeSampleAddShuffle() { return std::make_shared<AddShuffle>(4); }
inline std::shared_ptr<AddChange> MakeSampleAddChange() { return std::make_shared<AddChange>(5); }
inline std::shared_ptr<TurnIntoBuild> MakeSampleTurnIntoBuild() {
    return std::make_shared<TurnIntoBuild>(14, 25);
}
inline std::shared_ptr<RepaintAround> MakeSampleRepaintAround() {
    return std::make_shared<RepaintAround>(18);
}
inline std::shared_ptr<RepaintAll> MakeSampleRepaintAll() { return std::make_shared<RepaintAll>(9); }

inline std::shared_ptr<SkillTypes> MakeSampleSkillTypes() {
    auto skill = std::make_shared<SkillTypes>();
    skill->skillType = HeroSkill::NearTileConvert;
    skill->values = {3, 40};
    return skill;
}

// A crystal price and two skills, the first one listed twice.
inline std::shared_ptr<HeroLevel> MakeSampleHeroLevel() {
    auto level = std::make_shared<HeroLevel>();
    level->cost = 120;
    level->costType = CostType::Cristals;
    auto near = MakeSampleSkillTypes();
    auto undo = std::make_shared<SkillTypes>();
    undo->skillType = HeroSkill::AddConsumableUndo;
    undo->values = {2};
    level->skills = {near, undo, near};
    return level;
}

// Two equipped heroes sharing one rarity table, one of them waiting for its unlock window
// below another id.
inline std::shared_ptr<HeroesData> MakeSampleHeroesData() {
    auto data = std::make_shared<HeroesData>();
    data->Heroes.clear();
    auto first = MakeSampleHero();
    auto info = MakeSampleHeroInfo();
    info->heroId = HeroId::Hero07;
    info->rarity = first->heroInfo->rarity;
    info->BonusHero = false;
    info->BonusProperties = BonusHeroProperties::None;
    info->AdsHero = false;
    info->AdsUnlockCost = 0;
    info->AdsUpgradeCost.clear();
    auto second = std::make_shared<Hero>(info);
    data->Heroes.Add(HeroId::Hero13, first);
    data->Heroes.Add(HeroId::Hero07, second);
    data->EquippedHeroes = {HeroId::Hero07, HeroId::Hero13};
    data->HeroesUnlocked = {HeroId::Hero02, HeroId::Hero13};
    data->AdsHeroesShowedAsNew = true;
    return data;
}

// The level-12 building at upgrade level 3, one video into the next step, and a new
// level-15 building.
inline std::shared_ptr<BuildData> MakeSampleBuildData() {
    auto data = std::make_shared<BuildData>(12);
    data->UpgradeLevel = 3;
    data->Recompute();
    data->ViewedAdsCount = 1;
    return data;
}

inline std::shared_ptr<BuildingsData> MakeSampleBuildingsData() {
    auto data = std::make_shared<BuildingsData>();
    data->BuildingsList[2] = MakeSampleBuildData();
    data->BuildingsList[5]->IsNew = true;
    return data;
}

// A rotation begun on the device clock at 2026-03-01 11:00 local time, two cards of Hero04
// bought, Hero09's single rare card waiting to be claimed.
inline std::shared_ptr<StoreHeroesData> MakeSampleStoreHeroesData() {
    auto data = std::make_shared<StoreHeroesData>();
    data->NowHeroes = {HeroId::Hero04, HeroId::Hero02, HeroId::Hero11};
    data->PrevHeroes = {HeroId::Hero01, HeroId::Hero05};
    data->StartTimerTime = {639079596000000000LL, Marvolt::Nrbf::DateTime::Kind::Local};
    data->BoughtHeroes = {HeroId::Hero04, HeroId::Hero04};
    data->FreeHeroId = HeroId::Hero09;
    data->FreeHeroCardsCount = 1;
    data->IsFreeHeroAvailable = true;
    return data;
}

} // namespace heroes_testing
