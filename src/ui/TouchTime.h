#pragma once
// The touch UI's own frame clock: real seconds per frame, which keep counting while the game
// is paused by a zero time scale (a long press still completes then).

class TouchTime {
public:
    // The longest frame the engine steps in a window run.
    static constexpr float MaxFrameTime = 0.1f;
    // The longest frame counted while the time scale is zero.
    static constexpr float MaxPausedFrameTime = 1.0f / 15.0f;

    static float deltaTime();
    static void Init();
    static void Update();
};
