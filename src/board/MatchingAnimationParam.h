#pragma once
// The steps of a merge's level-up animation: the level the merge reaches, the level shown
// next, and what kind of level-up it is (a plain tile, the level-10 building, a building).

#include <cstdint>

class MatchingAnimationParam {
public:
    int32_t levelNeed = 0;       // the level the merge reaches
    int32_t levelNext = 0;       // the level shown next
    int32_t levelMax = 0;        // the highest level in the group before the merge
    int32_t levelDifferecne = 0; // levelNeed - levelMax
    int32_t levelIndex = 0;      // starts at levelMax

    MatchingAnimationParam(int level, int levelMax)
        : levelNeed(level), levelNext(level == levelMax ? level : levelMax + 1), levelMax(levelMax),
          levelDifferecne(level - levelMax), levelIndex(levelMax) {}

    void GoToNextLevel() { ++levelNext; }

    bool IsLastLevel() const { return levelNext >= levelNeed; }
    bool IsLevelUp() const { return levelDifferecne > 0; }
    bool IsUpLowLevel() const { return levelNeed <= 9 && IsLevelUp(); }
    bool IsTenLevel() const { return levelNeed == 10; }
    bool IsHightLevel() const { return levelNeed > 10; }
    bool IsHightBonusLevel() const { return levelNeed > 14; }
};
