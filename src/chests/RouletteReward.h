#pragma once
// One slot of the roulette wheel: what it grants, how much, and its chance in percent as the
// winning rule reads it.

#include "chests/RouletteRewardType.h"

#include <cstdint>

struct RouletteReward {
    RouletteRewardType Type = RouletteRewardType::None;
    int32_t Count = 0;
    float Chance = 0;
    // The count is shown as a bare number rather than "X{0}".
    bool WithoutX = false;

    RouletteReward() = default;
    RouletteReward(RouletteRewardType type, int32_t count, float chance, bool withoutX)
        : Type(type), Count(count), Chance(chance), WithoutX(withoutX) {}
    bool operator==(const RouletteReward&) const = default;
};
