/*
 * Counts down through two handlers registered with GlobalTimer, one for its tick and one for the
 * pause catch-up. Both lower the seconds left and end in Report, which raises Tick and, once
 * nothing is left, Complete and then Stop. Both handlers also check the shared alive flag, which
 * the destructor sets to false before it removes them.
 */
#include "foundation/TickTimer.h"

#include "foundation/GlobalTimer.h"

#include <algorithm>

namespace Marvolt {

TickTimer::TickTimer(float seconds, std::function<void()> complete, std::function<void(float)> tick)
    : _seconds(seconds) {
    Complete.Add(std::move(complete));
    Tick.Add(std::move(tick));
}

TickTimer::~TickTimer() {
    *alive = false;
    GlobalTimer::Tick().Remove(tickHandler);
    GlobalTimer::SecondsChangeInPause().Remove(pauseHandler);
}

void TickTimer::Start() { StartTickTimer(); }

void TickTimer::StartTickTimer() {
    // A non-zero tickHandler means already started; registering again would count every second
    // twice.
    if (_timerStoped || tickHandler)
        return;
    std::weak_ptr<bool> token = alive;
    tickHandler = GlobalTimer::Tick().Add([this, token] {
        if (auto a = token.lock(); a && *a)
            OnGlobalTick();
    });
    pauseHandler = GlobalTimer::SecondsChangeInPause().Add([this, token](float seconds) {
        if (auto a = token.lock(); a && *a)
            OnSecondsChangeInPause(seconds);
    });
}

void TickTimer::Stop() {
    GlobalTimer::Tick().Remove(tickHandler);
    GlobalTimer::SecondsChangeInPause().Remove(pauseHandler);
    tickHandler = pauseHandler = 0;
    _timerStoped = true;
    Complete.Clear();
    Tick.Clear();
}

void TickTimer::Pause(bool state) { _timerPaused = state; }
void TickTimer::AddSeconds(float seconds) { _seconds += seconds; }
void TickTimer::SetSeconds(float seconds) { _seconds = seconds; }
// Leaves the seconds and the stopped flag alone, so a running countdown goes on.
void TickTimer::OnComplete() { Complete.SafeInvoke(); }

void TickTimer::OnGlobalTick() {
    if (_timerStoped || _timerPaused)
        return;
    _seconds -= 1.0f;
    Report();
}

void TickTimer::OnSecondsChangeInPause(float seconds) {
    if (_timerStoped)
        return;
    _seconds -= seconds;
    Report();
}

void TickTimer::Report() {
    // A handler may stop or even destroy this countdown; nothing here is touched after that.
    std::shared_ptr<bool> token = alive;
    // With 0.5 left, a tick leaves -0.5 and handlers receive 0. _seconds is read again afterwards,
    // so a handler that adds time here postpones completion.
    Tick.SafeInvoke(std::max(_seconds, 0.0f));
    if (!*token || _timerStoped || _seconds > 0.0f)
        return;
    Complete.SafeInvoke();
    if (*token)
        Stop();
}

} // namespace Marvolt
