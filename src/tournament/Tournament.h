#pragma once
// The running daily tournament as the league rows see it: when it started, whether it has
// ended, and how much of it is left on the network clock; its countdown on the global tick,
// which the tournament's timer labels follow. Main thread only.

#include "foundation/Event.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"

#include <cstdint>
#include <memory>

namespace Marvolt {
class TickTimer;
}

class Tournament : public Marvolt::Singleton<Tournament> {
public:
    using DateTime = Marvolt::TimeManager::DateTime;

    // A new tournament starts at the network clock's now.
    DateTime StartTournamentTime() const { return _startTime; }
    void SetStartTournamentTime(DateTime time) { _startTime = time; }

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

    ~Tournament();

private:
    friend class Marvolt::Singleton<Tournament>;
    Tournament();

    DateTime _startTime;
    bool _isTournamentEnded = false;
    std::unique_ptr<Marvolt::TickTimer> _timer;
};
