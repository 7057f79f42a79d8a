#pragma once
// The simulated league back end: the player's league, the current table and its re-sort,
// the counters of inactive and super opponents, and the notice that a new league table was
// built. Main thread only.

#include "common/LeagueType.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "tournament/RestLeaderBoardCache.h"

#include <functional>
#include <memory>
#include <vector>

class RestLeaderboard : public Marvolt::Manager<RestLeaderboard, RestLeaderBoardCache> {
    friend class Marvolt::Manager<RestLeaderboard, RestLeaderBoardCache>;

public:
    // The league of the player's row; Bootcamp while the player has no row.
    LeagueType GetNowLeagueType();
    int GetNowLeagueTypeValue() { return static_cast<int>(GetNowLeagueType()); }
    // The player's row in today's table; none before the league data exist.
    std::shared_ptr<LeaderboardData> GetPlayerToday() { return Data().PlayerToday; }
    // The score of today that promotes the player out of the current league at once:
    // 4,000,000 in Quella, 17,000,000 in Medieval, 40,000,000 in Modern, 45,000,000 in Hitech,
    // 999,999,999 elsewhere.
    int GetPromouteScoreForLeague();
    // What every simulated score of the current league is scaled by.
    float GetNowLeagueScoreCoff();
    // The player's row's prestige; 0 without a row.
    int PlayerPrestigeValue();

    bool NeedNotActiveBots() { return Data().NotActiveBots > 0; }
    bool NeedSuperBots() { return Data().SuperBots > 0; }
    // One inactive place or one super-bot place used (saved).
    void NotActiveBotAdded();
    void SuperBotsAdded();

    // Once per installation (nothing when the tutorial flags say it was done): the table of
    // the tutorial tournament in Bootcamp, the mentor "Stone Bob" with 10,000 points and the
    // player's row "you" with the equipped heroes, sorted and saved.
    void CreateTutorialData();

    // Puts the player's row last in today's table, re-sorts it, saves and raises
    // TournamentTodayUpdated.
    void UpdateTodayTournament();
    // A stable sort by score, best first (equal scores keep their order), ranks 1, 2, 3 …;
    // the list becomes today's table.
    void TodayTournamentSort(std::vector<std::shared_ptr<LeaderboardData>> list,
                             const std::function<void()>& complete);

    // Today's table was re-sorted and saved.
    static Marvolt::Event<>& TournamentTodayUpdated();

    // A new league table was built (first data, promotion, top league, the same league again).
    Marvolt::Event<> LeagueChanged;

private:
    RestLeaderboard() = default;
};
