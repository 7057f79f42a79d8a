#pragma once
// The hero roster.

#include "foundation/Nrbf.h"

#include <string>

enum class HeroId {
    None = -1,
    Hero01 = 0,
    Hero02,
    Hero03,
    Hero04,
    Hero05,
    Hero06,
    Hero07,
    Hero08,
    Hero09,
    Hero10,
    Hero11,
    Hero12,
    Hero13,
    Hero14,
    Hero15,
    Hero16,
    Hero17,
    Hero18,
    Hero19,
    Hero20,
    Hero21,
    Hero22,
};

NRBF_ENUM(HeroId, "HeroId")

inline constexpr int HeroCount = 22;

// The value's name ("Hero01", "None"); a value outside the roster gives its number.
inline std::string ToString(HeroId id) {
    int value = static_cast<int>(id);
    if (id == HeroId::None)
        return "None";
    if (value < 0 || value >= HeroCount)
        return std::to_string(value);
    std::string number = std::to_string(value + 1);
    return "Hero" + (number.size() < 2 ? "0" + number : number);
}
