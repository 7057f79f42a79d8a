#pragma once
// What the end of a game carries: the scores, the highest level, the heroes and the moves.

#include "common/HeroId.h"

#include <cstdint>
#include <string>
#include <vector>

class GameOverEventArgs {
public:
    uint64_t Scores = 0;
    // The groups' population sum plus the level-24 bonus.
    uint64_t ScoresWithoutHeroes = 0;
    int MaxLevel = 0;
    // The equipped heroes.
    std::vector<HeroId> Heroes;
    // The moves of the game.
    int Steps = 0;

    // The heroes' names joined with ", ".
    std::string HeroesText() const {
        std::string text;
        for (HeroId id : Heroes)
            text += (text.empty() ? "" : ", ") + ToString(id);
        return text;
    }
};
