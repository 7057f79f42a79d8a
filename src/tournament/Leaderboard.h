#pragma once
// The place groups (reward tiers) of a finished league table, and the request signature of
// the leaderboard service.

#include "tournament/Group.h"

#include <string>
#include <vector>

class Leaderboard {
public:
    // The groups last chosen: the standard ones until a lookup or SetGroupsForUltimate
    // chooses otherwise.
    static const std::vector<Group>& groups();

    // The index of the first group of the player's current league that holds the place, or
    // -1. Neighbouring groups share their bounds, so the shared place belongs to the first.
    static int PlaceToGroupIndex(uint32_t place);
    static void SetGroupsForUltimate();

    // The lower-case hex MD5 of the salted request: prefix, UTC date "yy-MM-dd", every
    // argument in order, suffix.
    static std::string GetHashCode(const std::vector<std::string>& args);

    static const std::vector<Group>& StandardGroups();
    static const std::vector<Group>& UltimateGroups();

    static constexpr const char* HashPrefix = "brkm";
    static constexpr const char* HashSuffix = "lgtb";
};
