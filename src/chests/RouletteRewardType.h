#pragma once
// The kinds of reward a slot of the roulette wheel holds.

#include "foundation/Nrbf.h"

#include <cstdint>

enum class RouletteRewardType : int32_t {
    None = 0,
    LegendaryChest = 1,
    RareCards = 2,
    Hard = 3, // crystals
    Soft = 4, // coins
    CommonCards = 5,
    Consumable = 6, // boosters
    JackPot = 7,
};
NRBF_ENUM(RouletteRewardType, "RouletteRewardType")

// The type's name as analytics reports it ("RareCards"); "Unknown" for a number outside the list.
inline const char* RouletteRewardTypeName(RouletteRewardType type) {
    switch (type) {
    case RouletteRewardType::None:
        return "None";
    case RouletteRewardType::LegendaryChest:
        return "LegendaryChest";
    case RouletteRewardType::RareCards:
        return "RareCards";
    case RouletteRewardType::Hard:
        return "Hard";
    case RouletteRewardType::Soft:
        return "Soft";
    case RouletteRewardType::CommonCards:
        return "CommonCards";
    case RouletteRewardType::Consumable:
        return "Consumable";
    case RouletteRewardType::JackPot:
        return "JackPot";
    }
    return "Unknown";
}
