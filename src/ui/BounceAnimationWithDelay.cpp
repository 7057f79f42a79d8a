#include "ui/BounceAnimationWithDelay.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

void BounceAnimationWithDelay::Awake() {
    Begin();
    Play();
}

void BounceAnimationWithDelay::OnEnable() {
    // The first enabling follows creation at once, which has started the cycle already.
    if (IsActive() && !_sequence.IsPlaying())
        Play();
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
