#pragma once
// Frame time: scaled and unscaled deltas, totals and the frame count. Advanced by the
// engine once per frame; in tests the caller picks each frame's delta.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    // Real seconds since start, counted from frame deltas (so a test clock drives it).
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Engine side.
    static void BeginFrame(float unscaledDelta);
    static void Reset();
};

} // namespace engine
