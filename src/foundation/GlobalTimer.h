#pragma once
// The game's one-second tick, on which every countdown measured in wall time runs. A
// background timer fires once a second and hands each tick to the main thread through the
// dispatcher; the tick and the pause catch-up are raised on the main thread only. While the
// application is paused nothing ticks; on resume the length of the pause is reported once,
// so that countdowns keep running while the game is in the background.
//
// When the wall clock is frozen (tests step it by hand) the timer follows the engine's
// monotonic clock frame by frame instead of a thread, so ticks come at known frames.

#include "foundation/Event.h"

namespace Marvolt {

class GlobalTimer {
public:
    // Starts the tick and follows the application's quit (to stop) and pause events.
    static void Start();
    // Clears the stopped flag and arms the timer to fire once after a second.
    static void StartTimer();
    // Stops the tick and removes every Tick listener; SecondsChangeInPause listeners stay.
    static void Stop();

    // Raised on the main thread once a second.
    static Event<>& Tick();
    // Raised on the main thread on resume with the length of the pause in seconds.
    static Event<float>& SecondsChangeInPause();

    static bool IsStopped();
    // The application's pause (true) or resume (false).
    static void OnApplicationPaused(bool paused);
};

} // namespace Marvolt
