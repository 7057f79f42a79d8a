#pragma once
// A scene object that punches its scale for a second after every few seconds of rest, by
// itself, while it is active and enabled.

#include "ui/PunchBounce.h"

class BounceAnimationWithDelay : public PunchBounce {
public:
    BounceAnimationWithDelay() = default;
    // A copy takes the designer's settings and starts its own cycle.
    BounceAnimationWithDelay(const BounceAnimationWithDelay& other) = default;

    // Seconds of rest before each punch.
    float Delay = 6.0f;

    // Starts a new rest and punch from the normal scale.
    void Play() override;

    void Awake() override;
    void OnEnable() override;
};
