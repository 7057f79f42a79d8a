#pragma once
// What a push reward's parameter string grants: coins, crystals and common and rare hero cards.
// The string is a list of "key=value" entries split by ";", braces and blanks anywhere being
// ignored ("{coins = 100 ; rare = 2}"). Only the keys "coins", "common", "crystals" and "rare"
// are known, each at most once, with a whole number from 0 to MaxCount; any other entry
// rejects the whole string, so that a damaged one grants nothing.

#include <optional>
#include <string>
#include <string_view>

struct PushReward {
    static constexpr int MaxCount = 100000;

    int coins = 0;
    int common = 0;
    int crystals = 0;
    int rare = 0;

    bool HasCards() const { return common > 0 || rare > 0; }
    bool operator==(const PushReward&) const = default;

    // The reward of the string, or none with the refused entry named in error.
    static std::optional<PushReward> Parse(std::string_view params, std::string& error);
};
