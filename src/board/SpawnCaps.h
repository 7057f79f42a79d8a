#pragma once
// How hard the next dealt tiles are: how many tile colours may be dealt and the exclusive cap
// of a new tile's level, worked out from the moves of the game, the first-run tutorial, the
// player's league and the easy-matching switches. The content pool holds the result; the
// random tile reads it.

#include "common/LeagueType.h"

#include <optional>

struct SpawnCaps {
    // 2 (green and yellow) or 3 (white too).
    int maxType = 2;
    // Levels 1 .. maxLevel - 1 are dealt.
    int maxLevel = 2;

    // What the caps follow after a counted move.
    struct Rules {
        int moves = 0;
        // The first-run tutorial has ended.
        bool tutorialComplete = true;
        LeagueType league = LeagueType::Bootcamp;
        // The board's highest group level; none while the board's groups cannot be read.
        std::optional<int> maxGroupLevel;
        // The debug switch: two colours and the highest level cap.
        bool easyMatching = false;
        // The dealer's easy-matching reward: two colours.
        bool easyMatchingFromDealer = false;
        // The dealer's high-level reward: the highest level cap.
        bool highBuildingFromDealer = false;
        // The move from which the third colour is dealt outside Quella.
        int easyMatchingCount = 30;
        // The level cap before this move; the tutorial keeps it.
        int maxLevel = 2;
    };

    // The caps after a counted move.
    static SpawnCaps After(const Rules& rules);
    // The caps when a finished game is wrapped up.
    static SpawnCaps AfterRetry() { return {2, 3}; }
    // The move of the third colour in a league: 35 in Bootcamp, 5 fewer per league above it.
    static int EasyMatchingCountFor(int leagueValue) { return 40 - 5 * leagueValue; }

    friend bool operator==(const SpawnCaps&, const SpawnCaps&) = default;
};
