#pragma once
// Shakes the board (not a camera) when a building explodes: its rotation about the view
// axis and its height, both fading out, and then puts it back where it stood.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class CameraShake : public engine::Component {
public:
    float durationRotation = 0.3f;
    float strengthRotation = 20; // degrees about the view axis
    int vibratoRotation = 200;
    float randomnessRotation = 20;
    float durationPosition = 0.3f;
    float strenghtPosition = 1; // units, vertical
    int vibratoPosition = 200;
    float randomnessPosition = 1;
    // The board's local position when the shake started.
    engine::Vector3 initializedPosition{};

    void Play();
    // The board back at the position it had when the shake started, upright.
    void ResetBeforeShake();

private:
    engine::Tween rotation_, position_;
};
