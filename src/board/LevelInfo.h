#pragma once
// The fixed tables of the 24 piece levels (era, population, merge score, destroy reward)
// and the conversions between a merge score and a level.

#include "board/BuildInfo.h"

#include <cstdint>
#include <memory>
#include <string>

class LevelInfo {
public:
    static constexpr int MaxLevel = 24;
    static constexpr int MaxUpgradeLevel = 11;

    int Level = 1;
    int Age = 0;
    // What a piece of this level is worth on the board.
    double Population = 0;
    int RewardDestroy = 0;

    // The level is clamped to 1..24.
    explicit LevelInfo(int level);
    void Initialize(int age, double population, int rewardDestroy);

    // Table values for levels 1..24; any other level throws std::out_of_range
    // "Level {0} - WTF?!".
    static double GetPopulationByLevel(int level);
    // The merge score a new piece of the level starts with.
    static uint32_t GetScoreByLevel(int level);
    // The score of a building made from a level (a hero turned into a building, a building
    // named by its level): the lowest score that reads back as that level. It is the table's
    // for levels up to 14; from 15 on the table's score column runs one level ahead, so a
    // building given it would read as the next level and never merge with its equals.
    static uint32_t GetBuildingScoreByLevel(int level);
    // As GetScoreByLevel, and 0 for level 0.
    static uint32_t ConvertLevelToScorel(int level);

    // The level of a merge score: 0 for 0 and 1, never above 24.
    static int WhichLevelByScore(uint32_t score);
    static int ConvertScoreToLevel(uint32_t score) { return WhichLevelByScore(score); }

    // The level a group of count pieces reaches when merged: type and building level of its
    // first piece, the summed score of all.
    static int GetLevel(int type, uint32_t score, int count, int mylevel);

    // The number a sprite name spells, fraction dropped ("1.2" is 1, "15" is 15); throws
    // std::invalid_argument when the name is not a number.
    static int GetLevelBySpriteName(const std::string& spriteName);

    // Rewarded videos needed to upgrade a building to the upgrade level.
    static int GetAdsCountToUpgrade(int level);

    // Coins a building of the level yields at the upgrade level.
    static float GetSoftForLevel(int level, int upgradeLevel);

    static bool IsLevelExist(int level) { return true; }

    // Level - 9 for levels 11..24, else 0.
    int HowLevel10() const;

    // BuildInfo for 1..10, BuildInfoHightLevel for 11..14, BuildInfoHightLevelBonus for 15..24.
    std::shared_ptr<::BuildInfo> BuildInfo() const;
};
