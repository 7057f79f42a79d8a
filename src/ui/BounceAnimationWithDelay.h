#pragma once
// A scene object that punches its scale for a second after every few seconds of rest, by
// itself, while it is active and enabled.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class BounceAnimationWithDelay : public engine::Component {
public:
    static constexpr float PunchSeconds = 1.0f;
    static constexpr int Vibrato = 3;
    static constexpr float Elasticity = 1.0f;

    BounceAnimationWithDelay() = default;
    // A copy takes the designer's settings and starts its own cycle.
    BounceAnimationWithDelay(const BounceAnimationWithDelay& other)
        : Component(other), PunchValue(other.PunchValue), Delay(other.Delay) {}

    float PunchValue = 0.08f;
    // Seconds of rest before each punch.
    float Delay = 6.0f;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    bool IsPlaying() const { return _sequence.IsPlaying(); }
    // Starts a new rest and punch from the normal scale.
    void Play();
    void Pause();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RestoreScale();

    bool _isActive = false;
    // The rest and punch under way.
    engine::Tween _sequence;
    engine::Vector3 _normalScale{1, 1, 1};
};
