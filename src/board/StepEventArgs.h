#pragma once
// What the board's step event carries: the scores, the building levels on the board and the
// levels its groups would reach.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

class StepEventArgs {
public:
    // The board score.
    uint64_t Scores = 0;
    // The groups' population sum alone: no level-24 bonus, no heroes.
    uint64_t ScoresWhithoutHeroes = 0;
    // The highest building level on the board.
    int MaxLevel = 0;
    // The distinct building levels, in board order of first appearance.
    std::vector<int> Levels;
    // For each of the 16 cells in board order, the level its group would reach if merged; 0
    // without a group or for a building.
    std::vector<int> LevelsMatched;
    // Building level -> number of cells.
    std::map<int, int> CountLevels;
    bool FirstStep = false;
    bool FromUndo = false;

    bool IsCanMatchingHightLevel() const {
        return !LevelsMatched.empty() && *std::max_element(LevelsMatched.begin(), LevelsMatched.end()) > 9;
    }
};
