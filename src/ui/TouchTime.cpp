/*
 * Keeps one shared clock record, which Init seeds and each Update refreshes from the engine's
 * time.
 */
#include "ui/TouchTime.h"

#include "engine/Resettable.h"
#include "engine/Time.h"

#include <algorithm>

namespace {
struct Clock {
    float deltaTime = 1.0f / 60.0f;
    double lastRealTime = 0;
    bool resetRegistered = false;
};
Clock& Storage() {
    static Clock clock;
    return clock;
}
Clock& State() {
    Clock& clock = Storage();
    if (!clock.resetRegistered) {
        clock.resetRegistered = true;
        // The reset also clears resetRegistered, so the next State call registers again.
        engine::Resettable::Register([] { Storage() = Clock{}; });
    }
    return clock;
}
} // namespace

float TouchTime::deltaTime() { return State().deltaTime; }

void TouchTime::Init() {
    Clock& c = State();
    c.lastRealTime = engine::Time::realtimeSinceStartup();
    c.deltaTime = MaxFrameTime;
}

void TouchTime::Update() {
    Clock& c = State();
    double now = engine::Time::realtimeSinceStartup();
    float scale = engine::Time::timeScale();
    // Dividing by the scale restores real time: 0.01 s at scale 0.5 gives 0.02 s. Near zero that
    // division would blow up, so wall time is used, capped.
    if (scale < 0.001f)
        c.deltaTime = std::min(MaxPausedFrameTime, static_cast<float>(now - c.lastRealTime));
    else
        c.deltaTime = engine::Time::deltaTime() / scale;
    c.lastRealTime = now;
}
