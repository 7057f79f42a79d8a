/*
 * Keeps one global clock that BeginFrame advances and the getters read, so its values hold still
 * between two calls. The time scale affects delta and scaledTotal alone.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
float delta = 0, unscaledDelta = 0, scaledTotal = 0, unscaledTotal = 0, scale = 1;
double realTotal = 0;
int64_t frames = 0;
int targetFps = -1;
} // namespace

float Time::deltaTime() { return delta; }
float Time::unscaledDeltaTime() { return unscaledDelta; }
float Time::time() { return scaledTotal; }
float Time::unscaledTime() { return unscaledTotal; }
double Time::realtimeSinceStartup() { return realTotal; }
int64_t Time::frameCount() { return frames; }
float Time::timeScale() { return scale; }
void Time::SetTimeScale(float s) { scale = std::max(0.0f, s); }
int Time::targetFrameRate() { return targetFps; }
void Time::SetTargetFrameRate(int fps) { targetFps = fps; }

void Time::BeginFrame(float u) {
    u = std::max(0.0f, u);
    unscaledDelta = u;
    // A frame of 0.02 at scale 0.5 gives a delta of 0.01; at scale 0 scaled time stands still
    // while the unscaled totals go on.
    delta = u * scale;
    unscaledTotal += u;
    scaledTotal += delta;
    realTotal += u;
    ++frames;
}

void Time::Reset() {
    delta = unscaledDelta = scaledTotal = unscaledTotal = 0;
    scale = 1;
    realTotal = 0;
    frames = 0;
    targetFps = -1;
}

} // namespace engine
