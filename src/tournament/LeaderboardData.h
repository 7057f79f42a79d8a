#pragma once
// One row of a league table. So far only the league of the row, which is what the player's
// own row tells the rest of the game.

#include "foundation/Nrbf.h"
#include "tournament/LeagueType.h"

class LeaderboardData {
public:
    // Saved fields, in their saved order.
    ::LeagueType LeagueType = ::LeagueType::None;

    NRBF_RECORD("LeaderboardData")
    template <class F> static void NrbfFields(F& f) { f("LeagueType", &LeaderboardData::LeagueType); }
};
