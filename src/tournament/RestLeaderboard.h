#pragma once
// The simulated league back end. There is no league server: the whole league (today's and
// yesterday's tables, the player's row, the opponents and the pools new opponents are drawn
// from) lives in the saved RestLeaderBoardCache, and every request is answered at once from
// it through callbacks, which run before the call returns. It holds the league values, takes
// score submissions, registers the player, answers rank and table queries, generates new
// opponents and rebuilds the table at every tournament boundary. Main thread only.

#include "common/LeagueType.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "tournament/LeaderboardType.h"
#include "tournament/RestLeaderBoardCache.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class RestLeaderboard : public Marvolt::Manager<RestLeaderboard, RestLeaderBoardCache> {
    friend class Marvolt::Manager<RestLeaderboard, RestLeaderBoardCache>;

public:
    using Row = std::shared_ptr<LeaderboardData>;
    using Rows = RestLeaderBoardCache::Rows;

    // One league's values.
    struct LeagueValues {
        LeagueType league;
        LeagueType next;
        // The score of one tournament that promotes at once; 999,999,999: none does.
        int promotionScore;
        // What every simulated score of the league is scaled by.
        float scoreCoff;
        // What an inactive opponent's score is scaled by.
        int leagueCoff;
        // The league's name in the text table; empty for no league.
        const char* textKey;
    };
    // The values of a league; None's (no promotion, the lowest coefficients) for any other.
    static const LeagueValues& ValuesOf(LeagueType league);
    static const std::vector<LeagueValues>& LeagueTable();

    // Named opponents take ids 2..119, not-logged-in ones 120..399.
    static constexpr int FirstNamedId = 2, FirstNotLoggedInId = 120, LastId = 399;

    // The record, loaded or made fresh on first use. A saved league of an earlier version
    // (no pools, no opponents list, no tournament record) is brought up to date as it loads:
    // its empty pools get back every id of their range that no row holds.
    RestLeaderBoardCache& Data();

    // ---- League queries ------------------------------------------------------------------
    // The league of the player's row; Bootcamp while the player has no row.
    LeagueType GetNowLeagueType();
    int GetNowLeagueTypeValue() { return static_cast<int>(GetNowLeagueType()); }
    // "Ultimate"; "Bootcamp" without a player row.
    std::string GetNowLeagueTypeString();
    LeagueType GetPrevLeagueType() { return Data().PrevLeagueType; }
    LeagueType GetNextLeagueType() { return ValuesOf(GetNowLeagueType()).next; }
    int GetPromouteScoreForLeague() { return ValuesOf(GetNowLeagueType()).promotionScore; }
    float GetNowLeagueScoreCoff() { return ValuesOf(GetNowLeagueType()).scoreCoff; }
    int GetNowLeagueCoff() { return ValuesOf(GetNowLeagueType()).leagueCoff; }
    // The league's number for 1..6, else 0 / None.
    static int GetLeagueIDByName(LeagueType league);
    static LeagueType GetLeagueTypeByID(int id);
    // The enumeration's name for 1..6, else empty.
    static std::string GetStringLeagueTypeByID(int id);
    // The league's name in the chosen language for 1..6, else empty.
    static std::string GetLocalizedLeague(int id);

    // The player's row's prestige; 0 without a row.
    int PlayerPrestigeValue();
    bool NeedNotActiveBots() { return Data().NotActiveBots > 0; }
    bool NeedSuperBots() { return Data().SuperBots > 0; }
    // One inactive place or one super-bot place used (saved).
    void NotActiveBotAdded();
    void SuperBotsAdded();
    const Rows& NewPlayers() { return Data().NewPlayers; }
    void SetNewPlayers(Rows rows) { Data().NewPlayers = std::move(rows); }

    // ---- Queries -------------------------------------------------------------------------
    // The player's row; none before the player is registered.
    Row GetPlayerToday() { return Data().PlayerToday; }
    // success(row) when the player's row has this id (logged "player from cache"), else notFound.
    void GetPlayerToday(const std::string& id, const std::function<void(Row)>& success,
                        const std::function<void()>& notFound);
    // The rank of the player's row in today's table, 0 when it is not there; failure is
    // never called.
    void GetPlayerRank(const std::function<void(uint32_t)>& success, const std::function<void()>& failure);
    // The same rank, 1 when it is not there.
    uint32_t GetPlayerRank();
    // Today: the offline snapshot once (then it is dropped), else the live table; Yesterday:
    // yesterday's table; Total: nothing is called.
    void GetTable(LeaderboardType type, const std::function<void(const Rows&)>& success,
                  const std::function<void()>& failure, bool fromCache = false);
    // The table's tournament id, 0 when it has none.
    void GetTournamentId(const std::function<void(int64_t)>& complete);
    void UpdateTournamentId() {}

    // ---- Updates -------------------------------------------------------------------------
    // The player's row takes a score that is not below its own (the line-up follows the
    // equipped heroes, the table is re-sorted): success(row, true). Without a row the player
    // is registered as "0" "you" first: success(row, false). Offline after the tutorial
    // tournament: success(null, false) and nothing changes.
    void SendScore(const std::string& id, int score, const std::function<void(Row, bool)>& success,
                   bool cache = false);
    // As SendScore without the line-up and the registration; success sees the row before
    // the re-sort.
    void SendScoreWithoutOptimization(const std::string& id, int score,
                                      const std::function<void(Row)>& success);
    // A new player row (with the old row's league and score when there was one) with the
    // equipped heroes; the tournament's player id becomes id; re-sorted and saved.
    void RegistrationPlayer(const std::string& id, const std::string& name,
                            const std::function<void(const std::string&)>& complete,
                            const std::string& photoUrl);
    // Puts the player's row last in today's table, re-sorts it, saves and raises
    // TournamentTodayUpdated.
    void UpdateTodayTournament();
    // A stable sort by score, best first (equal scores keep their order), ranks 1, 2, 3 …;
    // the list becomes today's table.
    void TodayTournamentSort(Rows list, const std::function<void()>& complete);
    // Today's table as it stands now, for the results of a tournament that ended offline.
    void SetTodayResult();

    // The tournament starts: the member badge follows the membership, and once the tutorial
    // tournament's gift was given every opponent's timer starts while the tournament runs.
    void StartBotTimer();
    void StopBotsTimer();
    // Moves every opponent's timer start by the minutes given (a developer aid).
    void RemoveTimeFromBots(int minutes);
    // The membership started, or changed.
    void SubscribeBuyed();
    void OnSubscriptionChanged(bool value);
    // Whether the player is a member (the store's membership state).
    static bool IsMember();

    // ---- Opponents -----------------------------------------------------------------------
    // count new opponents for the current tournament (none for 0 or less): three in four
    // named while named ids remain, the others not logged in; once the named ids are used up,
    // half not logged in and half named ones coming back. Within 120 s of the tournament's
    // start their scores are -1. A kind whose pool is empty gives way to the other; with
    // both empty there is one opponent fewer. Every row's timer counts from the tournament's
    // start.
    Rows GetUsersForTournament(int count, bool newData = false);
    // "{first} {surname}" not yet shown in today's table; the last entry of each name table
    // is never drawn.
    std::string RandomDisplayedName();
    // A free id of named (RandomBotID) or not-logged-in (GetFreeID) opponents, taken from its
    // pool: any entry but the last, the last only when it is alone; -1 for an empty pool.
    int RandomBotID();
    int GetFreeID();
    // An opponent that is not logged in: "player {id × 123}", photo "default".
    Row GenerateNotLoginedBot(int score);

    // ---- Table rebuilds ------------------------------------------------------------------
    // Once per installation: Bootcamp, the mentor "Stone Bob" with 10,000 points and the
    // player "you", the id pools filled.
    void CreateTutorialData();
    // The first Quella table (again after a prestige reset, afterReset), 14 new opponents,
    // from the last 18:00 of the network clock.
    void CreateFirstData(bool afterReset);
    // The common core of the first and the promotion builds.
    void CreateBaseData(Rows users, bool ultimate);
    // One league up: the bots placed 1 to 6 come along, 9 new opponents join.
    void CreateDataToNewTournament();
    // From Hitech into Ultimate: 40 to 59 new opponents, no bound on the table.
    void CreateUltimateLeague();
    // The same league again; the opponents placed 1 to 6 leave unless last (Hitech).
    void SetNowDataToNewTournament(bool last);
    // Ultimate again: four in ten opponents leave, about as many join.
    void CreateUltimateLeagueWithCurrentData();

    // Today's table was re-sorted and saved.
    static Marvolt::Event<>& TournamentTodayUpdated();
    // A new league table was built (first data, promotion, top league).
    Marvolt::Event<> LeagueChanged;
    // A prestige reset started to rebuild the league.
    Marvolt::Event<> ResetComplete;

private:
    RestLeaderboard() = default;

    // A leaving opponent: a named one is kept to come back (score 0), a not-logged-in one
    // gives its id back.
    void Classify(LeaderboardData& row);
    void MakeInactive(LeaderboardData& row);
    bool MayBeInactive(const LeaderboardData& row, double seconds);
    void TimingDraw(LeaderboardData& row);
    void CatchUp(LeaderboardData& row);
    // Keeps 14 opponents (the others classified) or tops up to 14.
    void TrimAndTopUp(RestLeaderBoardCache& data);
    // The rows of today's table with a score of 0 or less are the build's newcomers.
    void CollectNewPlayers(RestLeaderBoardCache& data);
    // Today's table made again of the opponents, each from 0: inactive, caught up with the
    // time since the tournament's start (s seconds, when above 120), then the timing draw.
    void RestartOpponents(double s);
    // Copies of the rows with their scores, counting from the tournament's start.
    Rows Copies(const Rows& rows);
    // New opponents join today's table and the league.
    void AddOpponents(RestLeaderBoardCache& data, const Rows& rows);
    // The rebuilt table sorted, the player from 0, the countdown started, the newcomers
    // noted, and the player's row put in (saved, TournamentTodayUpdated).
    void StartRebuiltTable(RestLeaderBoardCache& data);
    // A copy for a new table that counts from the tournament's start.
    Row Copy(const LeaderboardData& row, bool cached);
    void MendLoaded(RestLeaderBoardCache& data);
    void CarryOverAndBuild(int newOpponents, bool ultimate);

    const RestLeaderBoardCache* mended_ = nullptr;
    bool subscribed_ = false;
};
