/*
 * Holds the fixed figures of each level and the arithmetic that turns scores and group sizes into
 * levels. LevelOf guards the table's range, and BuildingScore and LevelOfScore have to agree, as a
 * building's level is read back from its score. GroupLevel builds on LevelOfScore for merged
 * groups, while TypeOfLevel gives the type that goes with a building's level.
 */
#include "board/rules/LevelTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>

namespace Marvolt::Brickmoor::Rules {

namespace {

// One row per level, 1 first.
constexpr std::array<LevelRow, MaxLevel> kLevels{{
    {0, 0.35, 0, 2},      {0, 1, 0, 4},         {0, 5, 0, 8},         {0, 10, 0, 20},
    {1, 25, 0, 22},       {1, 75, 0, 32},       {1, 210, 0, 42},      {1, 600, 0, 52},
    {2, 1750, 0, 62},     {2, 5000, 0, 72},     {2, 18500, 0, 82},    {2, 29000, 0, 92},
    {3, 46000, 0, 102},   {3, 72000, 0, 112},   {4, 114000, 1, 132},  {4, 180000, 1, 142},
    {4, 280000, 1, 152},  {4, 450000, 1, 162},  {5, 700000, 1, 172},  {5, 1120000, 1, 182},
    {5, 1760000, 2, 192}, {6, 2800000, 2, 202}, {6, 4400000, 2, 212}, {6, 7000000, 3, 222},
}};

// Types of the building levels 10..24.
constexpr std::array<int, 15> kTypeByLevel{4, 9, 6, 11, 5, 12, 13, 10, 14, 8, 15, 16, 17, 18, 7};

} // namespace

const LevelRow& LevelOf(int level) {
    if (level < 1 || level > MaxLevel)
        throw std::out_of_range("Level " + std::to_string(level) + " - WTF?!");
    return kLevels[static_cast<size_t>(level - 1)];
}

uint32_t BuildingScore(int level) {
    const uint32_t table = LevelOf(level).score;
    // From level 5 on every 10 points are one level: level L starts at 10 * (L - 3) - 1.
    if (level < 15)
        return table;
    // Level 15 gives 122, which reads back as 15; the table's 132 would read as 16.
    return static_cast<uint32_t>(10 * level - 28);
}

int LevelOfScore(uint32_t score) {
    // Worked in 64 bits so that the largest scores do not wrap round to a low level.
    uint64_t i = 0;
    // Scores 2 and 3 are level 1, 4 to 7 level 2 and 16 to 20 level 4; 21 starts level 5, and
    // ten-point steps follow from 29.
    if (score > 20)
        i = (uint64_t{score} + 1) / 10 + 4;
    else if (score > 0)
        i = static_cast<uint64_t>(std::bit_width(score));
    i = std::min<uint64_t>(i, 25);
    return i > 0 ? static_cast<int>(i) - 1 : 0;
}

int GroupLevel(int type, uint32_t score, int count, int level) {
    // Each piece beyond the first adds a level, whatever the score: two level-12 buildings count
    // as 13.
    if (type >= 5 && level >= 10 && level <= 23)
        return std::clamp(count + level - 1, 1, MaxLevel);
    int a = LevelOfScore(score);
    if (a < 10)
        return a;
    // Two type 4 buildings of 72 each sum to 144, which would read as 17; counting them gives 11
    // instead.
    int result = a;
    if (type < 4)
        result = 10;
    else if (type == 4 && a > 10)
        result = count + 9;
    return std::min(result, MaxLevel);
}

int TypeOfLevel(int level) {
    if (level < 10 || level > MaxLevel)
        return 0;
    return kTypeByLevel[static_cast<size_t>(level - 10)];
}

} // namespace Marvolt::Brickmoor::Rules
