#pragma once
// The fixed table of the 24 piece levels (era, population, destroy reward, merge score) and
// the level a merge score or a merged group reaches. Plain values: the board's rule and the
// scene's LevelInfo both read it.

#include <cstdint>

namespace Marvolt::Brickmoor::Rules {

inline constexpr int MaxLevel = 24;

struct LevelRow {
    int age;
    double population;
    int rewardDestroy;
    uint32_t score;
};

// The row of a level 1..24; any other level throws std::out_of_range "Level {0} - WTF?!".
const LevelRow& LevelOf(int level);
// The score of a building made from a level (a hero turned into a building, a building
// named by its level): the lowest score that reads back as that level. It is the table's
// for levels up to 14; from 15 on the table's score column runs one level ahead.
uint32_t BuildingScore(int level);
// The level of a merge score: 0 for 0 and 1, never above 24.
int LevelOfScore(uint32_t score);
// The level a group of count pieces reaches when merged: type and building level of its
// first piece, the summed score of all.
int GroupLevel(int type, uint32_t score, int count, int level);
// The content type of a building of the level 10..24 (0 for any other level).
int TypeOfLevel(int level);

} // namespace Marvolt::Brickmoor::Rules
