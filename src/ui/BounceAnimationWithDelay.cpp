#include "ui/BounceAnimationWithDelay.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

void BounceAnimationWithDelay::Awake() {
    _isActive = true;
    _normalScale = transform()->localScale();
    Play();
}

void BounceAnimationWithDelay::OnEnable() {
    // The first enabling follows creation at once, which has started the cycle already.
    if (_isActive && !_sequence.IsPlaying())
        Play();
}

void BounceAnimationWithDelay::OnDisable() { Pause(); }

void BounceAnimationWithDelay::OnDestroy() { _sequence.Kill(); }

void BounceAnimationWithDelay::SetIsActive(bool value) {
    _isActive = value;
    if (value) {
        _sequence.Play();
        return;
    }
    RestoreScale();
    _sequence.Pause();
}

void BounceAnimationWithDelay::Play() {
    RestoreScale();
    // One cycle at a time: a paused or running one is dropped for the new one.
    _sequence.Kill();
    _sequence = engine::Tweens::PunchScale(transform(), {PunchValue, PunchValue, 0}, PunchSeconds, Vibrato,
                                           Elasticity)
                    .SetDelay(Delay)
                    .OnComplete([this] { Play(); });
}

void BounceAnimationWithDelay::Pause() {
    if (!_sequence)
        return;
    // Set before pausing, so the first pause also leaves the object at its normal scale.
    _sequence.OnPause([this] { RestoreScale(); });
    _sequence.Pause();
}

void BounceAnimationWithDelay::RestoreScale() { transform()->SetLocalScale(_normalScale); }
