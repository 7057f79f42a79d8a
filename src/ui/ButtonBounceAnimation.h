#pragma once
// The attention bounce of a button that waits for the player: an endless punch of its scale,
// switched on and off by the screen that owns the button. Off, the button sits at the scale
// it was made with.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class ButtonBounceAnimation : public engine::Component {
public:
    static constexpr float PunchSeconds = 1.0f;
    static constexpr int Vibrato = 3;
    static constexpr float Elasticity = 1.0f;

    ButtonBounceAnimation() = default;
    // A copy takes the designer's settings and makes its own bounce.
    ButtonBounceAnimation(const ButtonBounceAnimation& other)
        : Component(other), PunchValue(other.PunchValue) {}

    float PunchValue = 0.08f;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    bool IsPlaying() const { return _sequence.IsPlaying(); }
    void Play();
    void Pause();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RestoreScale();

    bool _isActive = false;
    engine::Sequence _sequence;
    engine::Vector3 _normalScale{1, 1, 1};
};
