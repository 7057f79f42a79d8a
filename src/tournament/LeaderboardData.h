#pragma once
// One row of a league table: the player's or a simulated opponent's. An opponent plays games
// on a timer of a few seconds: each game's running score grows until it passes the game's
// cap, the best game is its tournament score, and it may pause, stop for the rest of the
// tournament or be a much stronger super bot. Rows are ordered by rank. Main thread only.

#include "common/LeagueType.h"
#include "foundation/Nrbf.h"
#include "foundation/TickTimer.h"
#include "foundation/TimeManager.h"
#include "tournament/Heroes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class LeaderboardData {
public:
    using DateTime = Marvolt::TimeManager::DateTime;

    // Below this running score an update gains a fixed few thousand points.
    static constexpr int GrowthThreshold = 10000;

    // Saved fields, in their saved order.
    // "default" for opponents that are not logged in, none for named ones.
    std::optional<std::string> PhotoUrl;
    ::LeagueType LeagueType = ::LeagueType::None;
    // Place in its table, from 1.
    uint32_t Rank = 0;
    // "0" or a social id for the player, "mentor", or an opponent's number.
    std::string UserId;
    std::string DisplayedName;
    std::shared_ptr<::Heroes> Heroes;
    bool IsBot = true;
    // Growth multiplier: 1, or league + 2 for a super bot.
    int32_t SuperBotsCoff = 1;
    // Shows the member badge.
    bool IsSubscribed = false;

    LeaderboardData() = default;
    // A named opponent.
    LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                    std::shared_ptr<::Heroes> heroes);
    // An opponent that is not logged in, with its photo.
    LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                    std::shared_ptr<::Heroes> heroes, std::string photoUrl);
    LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                    std::shared_ptr<::Heroes> heroes, const char* photoUrl)
        : LeaderboardData(rank, std::move(userId), std::move(displayedName), score, std::move(heroes),
                          std::string(photoUrl)) {}
    // The tutorial's mentor: no cap and no running score.
    LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                    std::shared_ptr<::Heroes> heroes, bool mentor);
    // A copy for a new table: the same line-up object; the score kept, or 0 for a row stored
    // among the leavers (cachedData). League, growth multiplier and timer start afresh.
    LeaderboardData(const LeaderboardData& data, bool cachedData);

    LeaderboardData(const LeaderboardData&) = delete;
    LeaderboardData& operator=(const LeaderboardData&) = delete;

    int Prestige() const { return _prestige; }
    // An opponent with a prestige above 0 shows the prestige-reset hero.
    void SetPrestige(int prestige);
    // The tournament score: the best game; -1 for an opponent that has not started.
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }
    // The score at which the opponent's current game ends.
    int MaxScore() const { return _maxScore; }
    void SetMaxScore(int maxScore) { _maxScore = maxScore; }
    // The running score of the current game. Passing the cap ends the game: the score rises
    // to the cap, the next cap is 98 % to 109 % of the score, and the running score restarts.
    int NowScore() const { return _nowScore; }
    void SetNowScore(int value);
    // The network-clock moment the next update is counted from; setting it restarts the timer.
    DateTime StartTimerTime() const { return _startTimerTime.ToTimePoint(); }
    void SetStartTimerTime(DateTime time);
    // Sets that moment without starting the timer (a new row counts from the tournament's
    // start).
    void SetTimerStart(DateTime time) { _startTimerTime = Marvolt::Nrbf::DateTime::FromTimePoint(time); }
    // Seconds until the next update, with a delay drawn anew on every call.
    float SecondsLeft() const;

    // Starts the opponent's update timer, its start moved time seconds past now when time is
    // not 0; time already missed is credited at once instead.
    void StartBotTimer(int time);
    void StopTimer();
    bool IsTimerRunning() const { return _timer && !_timer->IsStopped(); }
    // Credits the time since StartTimerTime that passed without updates.
    void SetScoresForTime();
    // After every gain: re-sorts and saves the table, then decides the next update.
    void UpdateInfo();

    // "rank: 3, name: Ann Lee, score: 5000, Hero01Hero02None"
    std::string ToString() const;
    // By rank; any row is greater than none.
    int CompareTo(const LeaderboardData* other) const;

    NRBF_RECORD("LeaderboardData")
    template <class F> static void NrbfFields(F& f) {
        f("PhotoUrl", &LeaderboardData::PhotoUrl);
        f("LeagueType", &LeaderboardData::LeagueType);
        f("Rank", &LeaderboardData::Rank);
        f("UserId", &LeaderboardData::UserId);
        f("DisplayedName", &LeaderboardData::DisplayedName);
        f("Heroes", &LeaderboardData::Heroes);
        f("IsBot", &LeaderboardData::IsBot);
        f("SuperBotsCoff", &LeaderboardData::SuperBotsCoff);
        f("IsSubscribed", &LeaderboardData::IsSubscribed);
        f("_prestige", &LeaderboardData::_prestige);
        f("_nowScore", &LeaderboardData::_nowScore);
        f("_score", &LeaderboardData::_score);
        f("_startTimerTime", &LeaderboardData::_startTimerTime);
        f("_maxScore", &LeaderboardData::_maxScore);
    }

private:
    void RandomMaxScore();
    void OnTimerComplete();
    void AddToNowScore(double gain);

    int32_t _prestige = 0;
    int32_t _nowScore = 0;
    int32_t _score = 0;
    Marvolt::Nrbf::DateTime _startTimerTime;
    int32_t _maxScore = 0;
    std::unique_ptr<Marvolt::TickTimer> _timer; // not saved
};
