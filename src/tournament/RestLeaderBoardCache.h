#pragma once
// The saved league: the player's own row (none until the player is registered), yesterday's
// and today's tables, the snapshot of today's table taken when a tournament ended offline,
// the tournament's id, the current league's opponents, the named opponents that left a
// table and may come back, the newcomers of the last build, the league the player was in
// before the last rebuild, how many more opponents of this tournament may still turn
// inactive or become super bots, and the free ids of named (2..119) and not-logged-in
// (120..399) opponents.

#include "common/LeagueType.h"
#include "foundation/Nrbf.h"
#include "tournament/LeaderboardData.h"
#include "tournament/TournamentData.h"

#include <memory>
#include <vector>

class RestLeaderBoardCache {
public:
    using Rows = std::vector<std::shared_ptr<LeaderboardData>>;

    // Saved fields, in their saved order.
    std::shared_ptr<LeaderboardData> PlayerToday;
    Rows Yesterday;
    // The opponents and the player's row, best score first, ranks from 1.
    Rows Today;
    // Empty when there is no snapshot.
    Rows TodayResult;
    // Only its TournamentId is read.
    std::shared_ptr<TournamentData> TodayTournament = std::make_shared<TournamentData>();
    Rows Users;
    Rows CachedUsers;
    Rows NewPlayers;
    LeagueType PrevLeagueType = LeagueType::Bootcamp;
    int32_t NotActiveBots = 0;
    int32_t SuperBots = 0;
    std::vector<int32_t> IdList;
    std::vector<int32_t> NotAuthorizeID;

    NRBF_RECORD("RestLeaderBoardCache")
    template <class F> static void NrbfFields(F& f) {
        f("PlayerToday", &RestLeaderBoardCache::PlayerToday);
        f("Yesterday", &RestLeaderBoardCache::Yesterday);
        f("Today", &RestLeaderBoardCache::Today);
        f("TodayResult", &RestLeaderBoardCache::TodayResult);
        f("TodayTournament", &RestLeaderBoardCache::TodayTournament);
        f("Users", &RestLeaderBoardCache::Users);
        f("CachedUsers", &RestLeaderBoardCache::CachedUsers);
        f("NewPlayers", &RestLeaderBoardCache::NewPlayers);
        f("PrevLeagueType", &RestLeaderBoardCache::PrevLeagueType);
        f("NotActiveBots", &RestLeaderBoardCache::NotActiveBots);
        f("SuperBots", &RestLeaderBoardCache::SuperBots);
        f("IdList", &RestLeaderBoardCache::IdList);
        f("NotAuthorizeID", &RestLeaderBoardCache::NotAuthorizeID);
    }
};
