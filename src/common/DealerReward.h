#pragma once
// The dealer's timed board boosts: two tile colours only, or new tiles up to level 8.

#include <string>

enum class DealerReward : int { EasyMatching = 1, HighLevel = 2 };

// "EasyMatching" or "HighLevel", as analytics report it.
inline std::string ToString(DealerReward reward) {
    return reward == DealerReward::HighLevel ? "HighLevel" : "EasyMatching";
}
