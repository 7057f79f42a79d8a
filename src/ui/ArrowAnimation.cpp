/*
 * Builds one endless tween sequence at creation and from then on only pauses or resumes it.
 * Enabling, disabling and SetIsActive all act on that sequence, and _isActive remembers the
 * owner's choice across a disable. Destruction kills it.
 */
#include "ui/ArrowAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

using engine::Tweens;

void ArrowAnimation::Awake() {
    _transform = transform();
    _meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!_meshRenderer && _hideIfDeactivated)
        engine::Log::Warning("[ArrowAnimation] Mesh renderer is missing on " + gameObject()->name());
    _isActive = true;
    _sequence = Tweens::NewSequence();
    // One loop lasts 0.3 + 0.2 + 0.3 + 0.1 = 0.9 s. Each Join starts together with the Append
    // before it, so in the stretch the width is back at 1.0 after 0.2 s while height and position
    // take 0.3 s.
    _sequence.PrependInterval(RestSeconds)
        .Append(Tweens::ScaleY(_transform, 0.8f, FirstFrame))
        .Join(Tweens::ScaleX(_transform, 1.1f, FirstFrame))
        .Join(Tweens::LocalMoveY(_transform, -0.3f, FirstFrame))
        .Append(Tweens::ScaleY(_transform, 1.1f, SecondFrame))
        .Join(Tweens::ScaleX(_transform, 1.0f, FirstFrame))
        .Join(Tweens::LocalMoveY(_transform, 0.3f, SecondFrame))
        .Append(Tweens::ScaleY(_transform, 1.0f, Third))
        .Join(Tweens::LocalMoveY(_transform, 0.0f, Third));
    _sequence.SetLoops(-1).SetTarget(this);
    _sequence.Play();
}

void ArrowAnimation::OnEnable() {
    // An arrow switched off by its owner stays frozen until it is switched on again.
    if (_isActive)
        _sequence.Play();
}

void ArrowAnimation::OnDisable() { _sequence.Pause(); }

void ArrowAnimation::OnDestroy() { _sequence.Kill(); }

void ArrowAnimation::SetIsActive(bool value) {
    if (_hideIfDeactivated)
        if (engine::MeshRenderer* mesh = _meshRenderer.get())
            mesh->SetEnabled(value);
    _isActive = value;
    if (value)
        _sequence.Play();
    else
        _sequence.Pause();
}
