#pragma once
// A hero's cards have reached its unlock target: which hero, and the moves made so far in
// the current game.

#include "common/HeroId.h"

class HeroUnlockedEventArgs {
public:
    HeroId Id = HeroId::None;
    int Steps = 0;

    HeroUnlockedEventArgs() = default;
    HeroUnlockedEventArgs(HeroId id, int steps) : Id(id), Steps(steps) {}
};
