#pragma once
// The running daily tournament as the league rows see it: when it started, whether it has
// ended, and how much of it is left on the network clock. Main thread only.

#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"

class Tournament : public Marvolt::Singleton<Tournament> {
public:
    using DateTime = Marvolt::TimeManager::DateTime;

    // A new tournament starts at the network clock's now.
    DateTime StartTournamentTime() const { return _startTime; }
    void SetStartTournamentTime(DateTime time) { _startTime = time; }

    // Its time is over (or it was ended early) and its result has not been claimed.
    bool IsTournamentEnded() const { return _isTournamentEnded; }
    void SetIsTournamentEnded(bool ended) { _isTournamentEnded = ended; }

    // Seconds from the network clock's now to the start plus the tournament's length in
    // hours; negative once the end has passed.
    float SecondsLeft() const;
    // Network now plus SecondsLeft.
    DateTime EndTournamentTime() const;
    // The tournament's length in hours.
    static int TournamentLength();

private:
    friend class Marvolt::Singleton<Tournament>;
    Tournament();

    DateTime _startTime;
    bool _isTournamentEnded = false;
};
