/*
 * Measures a score and the next level's score from the current level's table score, then gives
 * their ratio as a percentage.
 */
#include "board/LevelProgress.h"

#include "board/LevelInfo.h"

#include <algorithm>

LevelProgress::LevelProgress(int currentLevel, int nextLevel, int score)
    : CurrentLevel(std::clamp(currentLevel, 1, LevelInfo::MaxLevel)),
      NextLevel(std::clamp(nextLevel, 1, LevelInfo::MaxLevel)) {
    const int current = static_cast<int>(LevelInfo::ConvertLevelToScorel(CurrentLevel));
    Score = ValueCurrent = score - current;
    ValueDo = static_cast<int>(LevelInfo::ConvertLevelToScorel(NextLevel)) - current;
}

float LevelProgress::Percent() const {
    // At level 24 both levels clamp to 24 and ValueDo is 0; returning here keeps Percent from
    // dividing by it.
    if (CurrentLevel > 9)
        return 100.0f;
    return std::min(static_cast<float>(ValueCurrent) / static_cast<float>(ValueDo) * 100.0f, 100.0f);
}
