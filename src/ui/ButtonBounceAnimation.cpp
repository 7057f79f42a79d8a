#include "ui/ButtonBounceAnimation.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

void ButtonBounceAnimation::Awake() {
    _isActive = true;
    _normalScale = transform()->localScale();
    _sequence = engine::Tweens::NewSequence();
    _sequence.Append(engine::Tweens::PunchScale(transform(), {PunchValue, PunchValue, 1}, PunchSeconds,
                                                Vibrato, Elasticity));
    _sequence.SetLoops(-1).SetTarget(this);
    _sequence.Play();
}

void ButtonBounceAnimation::OnEnable() {
    if (_isActive)
        Play();
}

void ButtonBounceAnimation::OnDisable() { Pause(); }

void ButtonBounceAnimation::OnDestroy() { _sequence.Kill(); }

void ButtonBounceAnimation::SetIsActive(bool value) {
    _isActive = value;
    if (value) {
        _sequence.Play();
        return;
    }
    RestoreScale();
    _sequence.Pause();
}

void ButtonBounceAnimation::Play() {
    RestoreScale();
    if (_sequence)
        _sequence.Play();
}

void ButtonBounceAnimation::Pause() {
    if (!_sequence)
        return;
    // Set before pausing, so the first pause also leaves the object at its normal scale.
    _sequence.OnPause([this] { RestoreScale(); });
    _sequence.Pause();
}

void ButtonBounceAnimation::RestoreScale() { transform()->SetLocalScale(_normalScale); }
