/*
 * Plays the games of simulated opponents. StartBotTimer either starts a timer or, when the update
 * is overdue, credits the missed time at once; both ways add a gain through SetNowScore and end in
 * UpdateInfo, which sets the next start and so enters StartBotTimer again. League strength, the
 * quotas of special opponents and the end of play come from the RestLeaderboard and Tournament
 * singletons, which must be usable before a row is built or updated.
 */
#include "tournament/LeaderboardData.h"

#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"

#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {
using Marvolt::TimeManager;

TimeManager::DateTime Now() { return TimeManager::GetCurrentDateTime(); }

double Seconds(TimeManager::DateTime::duration d) { return std::chrono::duration<double>(d).count(); }

// Uniform integer from min to max, both included.
int Draw(int min, int max) { return engine::Random::Range(min, max + 1); }
} // namespace

LeaderboardData::LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                                 std::shared_ptr<::Heroes> heroes) {
    // Must come before SetNowScore: with the cap still 0, any positive score would count as a
    // finished game.
    RandomMaxScore();
    Rank = rank;
    UserId = std::move(userId);
    DisplayedName = std::move(displayedName);
    _score = score;
    SetNowScore(score);
    Heroes = std::move(heroes);
}

LeaderboardData::LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                                 std::shared_ptr<::Heroes> heroes, std::string photoUrl)
    : LeaderboardData(rank, std::move(userId), std::move(displayedName), score, std::move(heroes)) {
    PhotoUrl = std::move(photoUrl);
}

// The unnamed flag only selects this overload. No cap is drawn, so the row takes no super bot
// place.
LeaderboardData::LeaderboardData(uint32_t rank, std::string userId, std::string displayedName, int score,
                                 std::shared_ptr<::Heroes> heroes, bool /*mentor*/) {
    Rank = rank;
    UserId = std::move(userId);
    DisplayedName = std::move(displayedName);
    _score = score;
    Heroes = std::move(heroes);
}

LeaderboardData::LeaderboardData(const LeaderboardData& data, bool cachedData) {
    IsBot = data.IsBot;
    IsSubscribed = data.IsSubscribed;
    Rank = data.Rank;
    UserId = data.UserId;
    DisplayedName = data.DisplayedName;
    PhotoUrl = data.PhotoUrl;
    // The line-up is shared, so marking it for prestige below also changes the source row's
    // heroes.
    Heroes = data.Heroes;
    _prestige = data._prestige;
    if (IsBot) {
        _maxScore = data._maxScore;
        // A row without a cap draws one now, which may also turn it into a super bot and replace
        // the prestige copied above.
        if (_maxScore == 0)
            RandomMaxScore();
    }
    _score = cachedData ? 0 : data._score;
    if (IsBot)
        SetNowScore(_score);
    if (_prestige > 0 && IsBot && Heroes)
        Heroes->CheckHeroesForPrestige();
}

// For a super bot in league 3 the growth multiplier is 5 and the cap lies between 2,550,000 and
// 4,199,997. SuperBotsAdded tells the league that one of its places is taken.
void LeaderboardData::RandomMaxScore() {
    auto& league = RestLeaderboard::Instance();
    int leagueValue = league.GetNowLeagueTypeValue();
    if (league.NeedSuperBots()) {
        league.SuperBotsAdded();
        _prestige = Draw(1, league.PlayerPrestigeValue() + 2);
        SuperBotsCoff = leagueValue + 2;
        _maxScore = leagueValue * Draw(850000, 1399999);
    } else {
        _maxScore = static_cast<int>(std::floor(league.GetNowLeagueScoreCoff() * Draw(250000, 699999)));
    }
}

void LeaderboardData::SetPrestige(int prestige) {
    _prestige = prestige;
    if (IsBot && prestige > 0 && Heroes)
        Heroes->CheckHeroesForPrestige();
}

// With cap 100,000 and score 60,000, a value of 120,000 lifts the score to 100,000, draws a new
// cap from 98,000 to 109,000 and restarts at 0; the excess is dropped. The score never falls here,
// even when a new cap lies below it.
void LeaderboardData::SetNowScore(int value) {
    _nowScore = value;
    if (value > _maxScore) {
        if (_score < _maxScore)
            _score = _maxScore;
        // Multiplied in 64 bits because 109 times a score above about 19.7 million no longer fits
        // in 32.
        _maxScore = static_cast<int>(static_cast<int64_t>(Draw(98, 109)) * _score / 100);
        _nowScore = 0;
    } else if (value > _score) {
        _score = value;
    }
}

void LeaderboardData::AddToNowScore(double gain) {
    // A long absence in a strong league must not wrap the score around.
    double sum = static_cast<double>(_nowScore) + std::floor(gain);
    // Limited before the cast, since converting a double beyond the int range is undefined.
    SetNowScore(static_cast<int>(std::min(sum, static_cast<double>(std::numeric_limits<int32_t>::max()))));
}

void LeaderboardData::SetStartTimerTime(DateTime time) {
    _startTimerTime = Marvolt::Nrbf::DateTime::FromTimePoint(time);
    StartBotTimer(0);
}

// In league 4 the threshold is 2500: below it the delay is 8 to 14 seconds, from it on 15 to 24. A
// negative result means that the update is overdue. The league is raised to at least 1 to avoid
// dividing by zero.
float LeaderboardData::SecondsLeft() const {
    int league = std::max(1, RestLeaderboard::Instance().GetNowLeagueTypeValue());
    int threshold = GrowthThreshold / league;
    int delay = _nowScore < threshold ? Draw(8, 14) : Draw(15, 24);
    return static_cast<float>(Seconds(StartTimerTime() + std::chrono::seconds(delay) - Now()));
}

void LeaderboardData::StartBotTimer(int time) {
    if (time != 0) {
        _startTimerTime = Marvolt::Nrbf::DateTime::FromTimePoint(Now() + std::chrono::seconds(time));
        StartBotTimer(0);
    }
    // The catch-up ends in UpdateInfo, which moves the start to now or later; the delay is then at
    // least 8 seconds, so this does not recurse without end.
    if (SecondsLeft() < 0) {
        SetScoresForTime();
        return;
    }
    // Stopped before the test for the end, so an ended tournament leaves no old timer running.
    StopTimer();
    if (Tournament::Instance().IsTournamentEnded())
        return;
    _timer = std::make_unique<Marvolt::TickTimer>(
        SecondsLeft(), [this] { OnTimerComplete(); }, nullptr);
    _timer->Start();
}

void LeaderboardData::StopTimer() {
    if (_timer)
        _timer->Stop();
}

void LeaderboardData::OnTimerComplete() {
    if (Tournament::Instance().IsTournamentEnded())
        return;
    int a = Draw(1, 9);
    double gain;
    // A running score that starts at 0 passes the threshold with exactly two of the fixed gains.
    // After that the gain follows the elapsed time: 20 seconds with r = 50 and both multipliers 1
    // give 1000, or 4000 in one case out of three.
    if (_nowScore >= GrowthThreshold) {
        double m = (a == 3 || a == 6 || a == 9) ? 4 : 1;
        double r = engine::Random::Range(1.0f, 100.0f);
        gain = m * std::abs(Seconds(StartTimerTime() - Now())) * r *
               RestLeaderboard::Instance().GetNowLeagueScoreCoff() * SuperBotsCoff;
    } else {
        gain = Draw(5000, 8499);
    }
    AddToNowScore(gain);
    UpdateInfo();
}

// The whole absence becomes a single gain, so it can finish one game at most. An hour with r = 10
// and both multipliers 1 adds 36,000.
void LeaderboardData::SetScoresForTime() {
    auto& tournament = Tournament::Instance();
    DateTime until = tournament.SecondsLeft() > 0 ? Now() : tournament.EndTournamentTime();
    // Only time that lies between the start and the end counts: a row looked at again after
    // the tournament's end gains nothing more.
    double dt = std::max(0.0, Seconds(until - StartTimerTime()));
    double r = engine::Random::Range(1.0f, 50.0f);
    AddToNowScore(dt * r * RestLeaderboard::Instance().GetNowLeagueScoreCoff() * SuperBotsCoff);
    UpdateInfo();
}

void LeaderboardData::UpdateInfo() {
    auto& league = RestLeaderboard::Instance();
    league.UpdateTodayTournament();
    int a = Draw(1, 100);
    // Multiples of 3 stop the opponent by moving its start a full tournament length ahead, as long
    // as the league wants inactive ones; super bots are exempt. Otherwise 30, 60 and 90 bring a
    // pause of 600 to 3599 seconds.
    if (league.NeedNotActiveBots() && a % 3 == 0 && SuperBotsCoff == 1) {
        StartBotTimer(Tournament::TournamentLength() * 3600);
        league.NotActiveBotAdded();
    } else if (a % 30 == 0) {
        StartBotTimer(Draw(600, 3599));
    } else {
        SetStartTimerTime(Now());
    }
}

std::string LeaderboardData::ToString() const {
    return "rank: " + std::to_string(Rank) + ", name: " + DisplayedName +
           ", score: " + std::to_string(_score) + ", " + (Heroes ? Heroes->ToString() : std::string());
}

int LeaderboardData::CompareTo(const LeaderboardData* other) const {
    if (!other)
        return 1;
    // Compared rather than subtracted, because a difference of unsigned ranks would wrap.
    return Rank < other->Rank ? -1 : Rank > other->Rank ? 1 : 0;
}
