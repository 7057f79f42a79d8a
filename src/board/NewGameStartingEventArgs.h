#pragma once
// The equipped heroes of the game being started.

#include "common/HeroId.h"

#include <string>
#include <vector>

class NewGameStartingEventArgs {
public:
    std::vector<HeroId> Heroes;

    NewGameStartingEventArgs() = default;
    explicit NewGameStartingEventArgs(std::vector<HeroId> heroes) : Heroes(std::move(heroes)) {}

    // The heroes' names joined with ", ".
    std::string HeroesText() const {
        std::string text;
        for (HeroId id : Heroes)
            text += (text.empty() ? "" : ", ") + ToString(id);
        return text;
    }
};
