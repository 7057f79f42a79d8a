#pragma once
// The progress of a piece or a merge group toward its next level.

class LevelProgress {
public:
    // The levels are clamped to 1..24.
    LevelProgress(int currentLevel, int nextLevel, int score);

    int CurrentLevel = 1;
    int NextLevel = 1;
    int Score = 0;
    int ValueFrom = 0; // never set
    int ValueDo = 0;
    int ValueCurrent = 0;

    // 100 from level 10 on; else the share of the way to the next level, at most 100.
    float Percent() const;
};
