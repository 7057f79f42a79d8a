#pragma once
// The saved league: the player's own row (none until the player is registered), the current
// table, the league the player was in before the last rebuild of the table, and how many
// more opponents of this tournament may still turn inactive or become super bots.

#include "common/LeagueType.h"
#include "foundation/Nrbf.h"
#include "tournament/LeaderboardData.h"

#include <memory>
#include <vector>

class RestLeaderBoardCache {
public:
    // Saved fields, in their saved order.
    std::shared_ptr<LeaderboardData> PlayerToday;
    // The opponents and the player's row, best score first, ranks from 1.
    std::vector<std::shared_ptr<LeaderboardData>> Today;
    LeagueType PrevLeagueType = LeagueType::Bootcamp;
    int32_t NotActiveBots = 0;
    int32_t SuperBots = 0;

    NRBF_RECORD("RestLeaderBoardCache")
    template <class F> static void NrbfFields(F& f) {
        f("PlayerToday", &RestLeaderBoardCache::PlayerToday);
        f("Today", &RestLeaderBoardCache::Today);
        f("PrevLeagueType", &RestLeaderBoardCache::PrevLeagueType);
        f("NotActiveBots", &RestLeaderBoardCache::NotActiveBots);
        f("SuperBots", &RestLeaderBoardCache::SuperBots);
    }
};
