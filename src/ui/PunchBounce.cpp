#include "ui/PunchBounce.h"

#include "engine/Transform.h"

void PunchBounce::Begin() {
    _isActive = true;
    _normalScale = transform()->localScale();
}

void PunchBounce::SetIsActive(bool value) {
    _isActive = value;
    if (value) {
        _sequence.Play();
        return;
    }
    RestoreScale();
    _sequence.Pause();
}

void PunchBounce::Pause() {
    if (!_sequence)
        return;
    // Set before pausing, so the first pause also leaves the object at its normal scale.
    _sequence.OnPause([this] { RestoreScale(); });
    _sequence.Pause();
}

void PunchBounce::RestoreScale() { transform()->SetLocalScale(_normalScale); }
