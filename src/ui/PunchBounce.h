#pragma once
// What the two punch-bounce animations share: the punch's settings, the switch on and off,
// the pause that leaves the object at the scale it was made with, and a copy that takes the
// designer's settings and no bounce of the original. The animation itself makes its tween in
// Play.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RunState.h"
#include "engine/Tween.h"

struct PunchBounceState {
    bool _isActive = false;
    // The bounce under way.
    engine::Tween _sequence;
    engine::Vector3 _normalScale{1, 1, 1};
};

class PunchBounce : public engine::Component, protected engine::RunState<PunchBounceState> {
public:
    static constexpr float PunchSeconds = 1.0f;
    static constexpr int Vibrato = 3;
    static constexpr float Elasticity = 1.0f;

    float PunchValue = 0.08f;

    bool IsActive() const { return _isActive; }
    // On, the bounce goes on; off, it pauses with the object at its normal scale.
    void SetIsActive(bool value);
    bool IsPlaying() const { return _sequence.IsPlaying(); }
    virtual void Play() = 0;
    void Pause();

    void OnDisable() override { Pause(); }
    void OnDestroy() override { _sequence.Kill(); }

protected:
    PunchBounce() = default;
    PunchBounce(const PunchBounce&) = default;

    // Switches the bounce on and keeps the object's scale as its normal one.
    void Begin();
    void RestoreScale();
};
