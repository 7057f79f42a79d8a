#pragma once
// The saved league: so far the player's own row (none until the player is registered) and
// the league the player was in before the last rebuild of the table.

#include "foundation/Nrbf.h"
#include "tournament/LeaderboardData.h"
#include "tournament/LeagueType.h"

#include <memory>

class RestLeaderBoardCache {
public:
    // Saved fields, in their saved order.
    std::shared_ptr<LeaderboardData> PlayerToday;
    LeagueType PrevLeagueType = LeagueType::Bootcamp;

    NRBF_RECORD("RestLeaderBoardCache")
    template <class F> static void NrbfFields(F& f) {
        f("PlayerToday", &RestLeaderBoardCache::PlayerToday);
        f("PrevLeagueType", &RestLeaderBoardCache::PrevLeagueType);
    }
};
