#pragma once
// A countdown on the global tick: one second off at every tick, and the whole length of an
// application pause off at once on resume. It completes when nothing is left and then
// stops itself; a stopped countdown never calls back and cannot be started again.

#include "foundation/Event.h"

#include <functional>
#include <memory>

namespace Marvolt {

class TickTimer {
public:
    // Either callback may be empty. The countdown does not run until Start.
    TickTimer(float seconds, std::function<void()> complete, std::function<void(float)> tick);
    ~TickTimer();
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

    // Follows the global tick and the pause catch-up. Once per countdown.
    void Start();
    void StartTickTimer();
    // Stops following them and clears Complete and Tick.
    void Stop();
    // While paused, ticks are ignored; the pause catch-up still counts.
    void Pause(bool state);
    void AddSeconds(float seconds);
    void SetSeconds(float seconds);
    // Raises Complete now.
    void OnComplete();

    bool IsStopped() const { return _timerStoped; }
    bool IsPaused() const { return _timerPaused; }

    Event<> Complete;
    // The seconds left, never below zero.
    Event<float> Tick;

private:
    void OnGlobalTick();
    void OnSecondsChangeInPause(float seconds);
    void Report();

    float _seconds;
    bool _timerStoped = false;
    bool _timerPaused = false;
    HandlerId tickHandler = 0;
    HandlerId pauseHandler = 0;
    // Lets handlers already taken by a raise under way see that this countdown is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Marvolt
