#pragma once
// The simulated league back end: the player's league and the notice that a new league
// table was built. Main thread only.

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "tournament/LeagueType.h"
#include "tournament/RestLeaderBoardCache.h"

class RestLeaderboard : public Marvolt::Manager<RestLeaderboard, RestLeaderBoardCache> {
    friend class Marvolt::Manager<RestLeaderboard, RestLeaderBoardCache>;

public:
    // The league of the player's row; Bootcamp while the player has no row.
    LeagueType GetNowLeagueType();

    // A new league table was built (first data, promotion, top league, the same league again).
    Marvolt::Event<> LeagueChanged;

private:
    RestLeaderboard() = default;
};
