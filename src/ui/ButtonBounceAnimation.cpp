/*
 * Creates one endlessly looping punch at creation and restarts play from the normal scale whenever
 * the object is enabled while active.
 */
#include "ui/ButtonBounceAnimation.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

void ButtonBounceAnimation::Awake() {
    Begin();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::PunchScale(transform(), {PunchValue, PunchValue, 1}, PunchSeconds,
                                               Vibrato, Elasticity));
    sequence.SetLoops(-1).SetTarget(this);
    _sequence = sequence;
    _sequence.Play();
}

void ButtonBounceAnimation::OnEnable() {
    if (IsActive())
        Play();
}

void ButtonBounceAnimation::Play() {
    RestoreScale();
    // Empty until Awake has built it; an earlier call only restores the scale.
    if (_sequence)
        _sequence.Play();
}
