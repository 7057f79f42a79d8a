#pragma once
// The running daily tournament as the league rows see it: when it started, whether it has
// ended, and how much of it is left on the network clock; its countdown on the global tick,
// which the tournament's timer labels follow. Once the game has loaded it sends the board's
// score to the player's row of the league table on the first step of every game and every
// second step after it. Its record (start, player id, places of the leagues left) is not
// saved yet: every run starts a tournament. Main thread only.

#include "foundation/Event.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "tournament/TournamentData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Marvolt {
class TickTimer;
}

class Tournament : public Marvolt::Singleton<Tournament> {
public:
    using DateTime = Marvolt::TimeManager::DateTime;

    // A new tournament starts at the network clock's now. A running countdown starts again
    // from the new start (and so ends at once when its time is up).
    DateTime StartTournamentTime() const { return _data->StartTime.ToTimePoint(); }
    void SetStartTournamentTime(DateTime time);
    // 18:00:00 of the network clock's day, or of the day before when that lies after now.
    static DateTime LastStartOfDay();

    // The player's row's id in the league table; empty: not registered.
    static std::string PlayerId();
    static void SetPlayerId(const std::string& id);
    static bool IsLogined() { return !PlayerId().empty(); }
    // The final place of every league left upwards, Bootcamp first.
    const std::vector<int32_t>& CompletedTournamentPlaceList() const {
        return _data->CompletedTournamentPlaceList;
    }
    void SetCompletedTournamentPlaceList(std::vector<int32_t> places);
    const TournamentData& Data() const { return *_data; }

    // Its time is over (or it was ended early) and its result has not been claimed. Setting
    // it to true raises Ended.
    bool IsTournamentEnded() const { return _isTournamentEnded; }
    void SetIsTournamentEnded(bool ended);

    // Seconds from the network clock's now to the start plus the tournament's length in
    // hours; negative once the end has passed.
    float SecondsLeft() const;
    // Network now plus SecondsLeft.
    DateTime EndTournamentTime() const;
    // The tournament's length in hours.
    static int TournamentLength();

    // Counts the time left down on the global tick: every tick raises TimerTick with the
    // seconds left, the end marks the tournament ended. With no time left it ends at once.
    // A running countdown is replaced.
    void StartTimer();
    // The end of the countdown: the countdown stops and the tournament is marked ended.
    void TournamentComplete();

    // The final rank of an ended tournament is known.
    static Marvolt::Event<uint32_t>& Complete();
    // IsTournamentEnded became true.
    static Marvolt::Event<>& Ended();
    // Every tick of the countdown, with the seconds left.
    static Marvolt::Event<float>& TimerTick();

    // Start-up: the run's tournament is made now (it starts at the network clock's now).
    void Preload() {}
    // Once the game has loaded: listens to the board's settled steps and game ends.
    void OnGameLoad();
    // The board's score goes to the league (RestLeaderboard::SendScore), which keeps it when
    // it is not below the row's; without a row nothing is sent.
    static void SendScores();

    // The settled steps of the current game; the score is sent when Count % StepCountForUpdate
    // is 0.
    int Count = 0;
    int StepCountForUpdate = 2;

    ~Tournament();

private:
    friend class Marvolt::Singleton<Tournament>;
    Tournament();

    std::shared_ptr<TournamentData> _data = std::make_shared<TournamentData>();
    bool _isTournamentEnded = false;
    std::unique_ptr<Marvolt::TickTimer> _timer;
    Marvolt::HandlerId stepHandler_ = 0, finishedHandler_ = 0;
};
