/*
 * Derives a building record's values from the LevelInfo tables; they depend on Level and
 * UpgradeLevel, so Recompute must follow a change to either.
 */
#include "heroes/BuildingsData.h"

#include "board/LevelInfo.h"

BuildData::BuildData(int level) : Level(level) { Recompute(); }

void BuildData::Recompute() {
    Score = static_cast<int32_t>(LevelInfo::GetPopulationByLevel(Level));
    Soft = static_cast<int32_t>(LevelInfo::GetSoftForLevel(Level, UpgradeLevel));
    NeedAdsCount = LevelInfo::GetAdsCountToUpgrade(UpgradeLevel);
}

BuildingsData::BuildingsData() {
    for (int level = FirstLevel; level <= LastLevel; ++level)
        BuildingsList.push_back(std::make_shared<BuildData>(level));
}
