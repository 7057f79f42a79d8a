#pragma once
// One touch as the touch items see it: a finger of the platform's touch list, or the mouse
// pointer. A small value copied everywhere.

#include "engine/Input.h"
#include "engine/Math.h"

// The finger id the mouse pointer is given when it is read as the mouse and not as a finger.
inline constexpr int MOUSE_POINTER_FINGER_ID = 9999;

struct TouchInfo {
    engine::TouchPhase phase = engine::TouchPhase::Began;
    int fingerId = 0;
    engine::Vector2 position;
    // Filled only for the mouse pointer; zero for a finger.
    engine::Vector2 deltaPosition;
    float deltaTime = 0;
    // The platform touch's pressure (the platform reports it on a 0..1 scale); 0 for the
    // mouse pointer.
    float pressure = 0;
    float maximumPossiblePressure = 0;

    TouchInfo() = default;
    // From a platform touch: both deltas stay zero.
    explicit TouchInfo(const engine::Touch& touch)
        : phase(touch.phase), fingerId(touch.fingerId), position(touch.position), pressure(touch.pressure),
          maximumPossiblePressure(1.0f) {}
    // From the mouse pointer: both pressures stay zero.
    TouchInfo(engine::TouchPhase phase_, int fingerId_, engine::Vector2 position_,
              engine::Vector2 deltaPosition_, float deltaTime_)
        : phase(phase_), fingerId(fingerId_), position(position_), deltaPosition(deltaPosition_),
          deltaTime(deltaTime_) {}
};
