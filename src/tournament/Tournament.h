#pragma once
// The daily tournament, kept in TournamentData (its start on the network clock, whether it
// has ended unclaimed, the player's row id, the places of the leagues left upwards). The
// scene object that holds it starts the tournament at the first GameStart of a run (once
// the first-run tutorial is complete) or at once after the tournament tutorial's gift: it
// waits for the network and for a game-over dialog first, then counts down on the global
// tick. The end is closed only when nothing is in its way (offline: a snapshot of the table
// is kept until the network is back; the game-over dialog up; the board's game over: the
// next game start; the special offer open); then the final rank is raised with Complete.
// While games are played it submits the board's score to the league on the first step of
// every game and every second step after it, and at every GameStart. Claim moves the start
// on and has the league rebuilt (promotion, same league, Ultimate). The optional social
// login gives the player's row a name and photo. Main thread only.

#include "foundation/Event.h"
#include "foundation/ManagerBehaviour.h"
#include "foundation/TimeManager.h"
#include "services/SocialManager.h"
#include "tournament/TournamentData.h"

#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marvolt {
class TickTimer;
}

class Tournament : public Marvolt::ManagerBehaviour<Tournament, TournamentData> {
public:
    using DateTime = Marvolt::TimeManager::DateTime;

    // A bundle of Undo and Shuffle boosters (the friends tab's login reward).
    class Reward {
    public:
        uint32_t undoCount = 0;
        uint32_t shuffleCount = 0;
        Reward(uint32_t undo, uint32_t shuffle) : undoCount(undo), shuffleCount(shuffle) {}
        static Reward Undo(uint32_t n) { return {n, 0}; }
        static Reward Shuffle(uint32_t n) { return {0, n}; }
        // Sums both counts; an absent operand counts as nothing, two absent give none.
        friend std::optional<Reward> operator+(const std::optional<Reward>& a,
                                               const std::optional<Reward>& b);
        // Grants the counts above 0 through the store ("login facebook").
        static void Rewarding(uint32_t undo, uint32_t shuffle);
    };

    // The one tournament, found in the scene or made there.
    static Tournament& Instance() { return *MInstance(); }

    // ---- The record ----------------------------------------------------------------------
    // The player's row's id in the league table; empty: not registered (not logged in). The
    // setter does not save.
    static std::string PlayerId();
    static void SetPlayerId(const std::string& id);
    static bool IsLogined() { return !PlayerId().empty(); }

    // The running tournament's start. Setting it saves; a running countdown starts again from
    // the new start (and so ends at once when its time is up).
    // A record whose start was never set (or lies before 1970) starts at 1970-01-01: long
    // over, as the clock cannot hold the saved format's year 1.
    DateTime StartTournamentTime();
    void SetStartTournamentTime(DateTime time);
    // 18:00:00 of the network clock's day, or of the day before when that lies after now.
    static DateTime LastStartOfDay();

    // The final place of every league left upwards, Bootcamp first.
    const std::vector<int32_t>& CompletedTournamentPlaceList() { return Data().CompletedTournamentPlaceList; }
    void SetCompletedTournamentPlaceList(std::vector<int32_t> places);
    // Entry id of that list, 0 when it has none.
    int32_t GetPlaceCompletedTournamentLeague(int id);

    // Its time is over (or it was ended early) and its result has not been claimed; kept
    // over a relaunch. Setting it saves; true raises Ended.
    bool IsTournamentEnded() { return Data().IsTournamentEnded; }
    void SetIsTournamentEnded(bool ended);
    // The final rank of the ended tournament is known (not kept). Setting it also sets
    // IsTournamentEnded.
    bool IsTournamentComplete() const { return _isTournamentComplete; }
    void SetIsTournamentComplete(bool complete);
    uint32_t RankInLastTournament() const { return _rankInLastTournament; }

    // Seconds from the network clock's now to the start plus the tournament's length;
    // negative once the end has passed.
    float SecondsLeft();
    // Network now plus SecondsLeft.
    DateTime EndTournamentTime();
    // The tournament's length in hours.
    static int TournamentLength();

    // ---- The lifecycle -------------------------------------------------------------------
    // Reads the record now (made fresh when there is none).
    void Preload();
    // Starts the tournament: waits for the network and for a game-over dialog in progress,
    // then starts the opponents and the countdown.
    void StartTournament();
    // Counts the time left down on the global tick (TimerTick every second); the end runs
    // TournamentComplete. With no time left it completes at once. A running countdown is
    // replaced.
    void StartTimer();
    // The end: marks the tournament ended, and takes its rank unless something must end first.
    void TournamentComplete();
    // The result is claimed: the start moves on and the league is rebuilt.
    void Claim();
    // The result window handed out the chest: raises Claimed.
    void OnClaimed();

    // Once the game has loaded: submits at every GameStart and on the score steps, and
    // restarts the step count when a game finishes.
    void OnGameLoad();
    // Sends the board's score to the player's row; RankUpdated… report the outcome.
    static void SendScores();
    // The social login: registers or finds the player's row (at most MAX_TIME_TO_CONNECT
    // seconds; then LoginCompleteFailure, and a late answer is dropped).
    static void Login();
    void StopToTryConnect();
    static void UpdateRank(uint32_t rank);
    static void UpdateFailedRank();
    // Compares the table's tournament id with the last claimed one.
    void CheckTournamentById();
    // The row name made of a social nickname: letters and digits, single separators (space,
    // "-", "_", "'"), at most 30 characters, upper case.
    static std::string DisplayName(const std::string& nickname);

    // ---- Events --------------------------------------------------------------------------
    static Marvolt::Event<uint32_t>& Complete();
    static Marvolt::Event<>& Claimed();
    static Marvolt::Event<>& LoginCompleteSuccess();
    static Marvolt::Event<>& LoginCompleteFailure();
    static Marvolt::Event<>& RankUpdatedStarted();
    static Marvolt::Event<uint32_t>& RankUpdatedSuccess();
    static Marvolt::Event<>& RankUpdatedFailure();
    static Marvolt::Event<>& Ended();
    static Marvolt::Event<float>& TimerTick();

    // Seconds a login waits for its answer.
    float MAX_TIME_TO_CONNECT = 5;
    int StepCountForUpdate = 2;
    // Board steps since the current game started.
    static inline int Count = 0;

    Tournament();
    ~Tournament() override;
    void Start() override;
    void OnDestroy() override;

    // Drops every deferred wait (the awaited event has come; a retry follows).
    void DropWaitersForRetry();

private:
    // The handlers of the current wait (one at a time: a start or an end deferred).
    void DropWaiters();
    void OnLoginSuccess();
    void OnLoginFailed(const std::string& log);
    void FinishLogin(bool success);
    static engine::Routine LoginTimeout(float seconds);

    bool _isTournamentComplete = false;
    bool _isChecked = false;
    bool _isFirst = true;
    uint32_t _rankInLastTournament = 0;
    std::optional<Services::UserInfoModel> _userInfo;
    std::unique_ptr<Marvolt::TickTimer> _timer;
    std::vector<std::function<void()>> waiters_;
    bool loginRunning_ = false;
    uint64_t loginAttempt_ = 0;
    engine::RoutineHandle loginRoutine_{};
    bool loaded_ = false;
};
