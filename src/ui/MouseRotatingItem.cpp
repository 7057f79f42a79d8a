/*
 * Turns an object by carrying it on a pivot that follows the pointer. A press turns the pivot,
 * hangs the object under it and sets flags; Update then turns the pivot each frame while the press
 * lasts. The release only raises a flag, and the next Update works out the spin and, after it or
 * at once when there is none, gives the object back to the parent noted in Start.
 * AnimationInProgress stays set from press to handback, so a second press in between is ignored.
 */
#include "ui/MouseRotatingItem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "ui/TouchButton.h"

#include <cmath>

namespace {

constexpr float RadToDeg = 57.29578f;

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The unsigned angle in degrees between two vectors; 0 when either is (almost) zero.
float Angle(engine::Vector3 a, engine::Vector3 b) {
    float la = Length(a), lb = Length(b);
    if (la < 1e-6f || lb < 1e-6f)
        return 0;
    float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the cosine just past 1, where acos gives NaN, so it is clamped.
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * RadToDeg;
}

} // namespace

MouseRotatingItem::MouseRotatingItem(const MouseRotatingItem& other)
    : Component(other), _mouseRotateParent(other._mouseRotateParent), _uiItem(other._uiItem) {}

void MouseRotatingItem::Start() {
    _defaultParent = transform()->parent();
    if (!_uiItem) {
        engine::Log::Warning("[MouseRotatingItem] Touch item is missing");
        return;
    }
    _uiItem->OnDown.Add([this] { HandleDown(); }, this);
    _uiItem->OnUp.Add([this] { HandleUp(); }, this);
}

void MouseRotatingItem::OnDestroy() {
    if (_uiItem) {
        _uiItem->OnDown.RemoveOwner(this);
        _uiItem->OnUp.RemoveOwner(this);
    }
}

engine::Vector3 MouseRotatingItem::PointerWorldPoint() {
    if (auto live = TouchButton::PointerPosition(TouchButton::PrimaryPointer))
        _lastPointerScreen = *live;
    else if (engine::Input::touchCount() > 0)
        _lastPointerScreen = engine::Input::GetTouch(0).position;
    engine::Vector2 screen = _lastPointerScreen;
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                  : engine::Vector3{screen.x, screen.y, 0};
}

void MouseRotatingItem::TurnPivot(engine::Transform* pivot) {
    if (!pivot)
        return;
    engine::Vector3 p = PointerWorldPoint();
    engine::Vector3 pos = pivot->position();
    float dx = p.x - pos.x, dy = p.y - pos.y;
    // With the pointer exactly on the pivot there is no direction to face, so the pivot keeps its
    // angle.
    if (dx == 0 && dy == 0)
        return;
    // A pointer 2 to the right of the pivot and 2 above it gives 45 degrees.
    pivot->SetEulerZ(std::atan2(dy, dx) * RadToDeg);
}

void MouseRotatingItem::HandleDown() {
    if (AnimationInProgress)
        return;
    if (!_mouseRotateParent) {
        engine::Log::Warning("[MouseRotatingItem] Rotation pivot is missing");
        return;
    }
    _lastTouchPos = PointerWorldPoint();
    // The pivot turns before the object hangs on it, so this first turn does not swing the object
    // round.
    TurnPivot(_mouseRotateParent.get());
    transform()->SetParent(_mouseRotateParent.get(), true);
    _itemClicked = true;
    AnimationInProgress = true;
}

void MouseRotatingItem::HandleUp() {
    if (!_itemClicked)
        return;
    _needReleaseTween = true;
    _itemClicked = false;
}

float MouseRotatingItem::ReleaseAngle(engine::Vector3 p) const {
    engine::Vector3 position = transform()->position();
    engine::Vector3 r = p - position;
    engine::Vector3 m = p - _lastTouchPos;
    if (std::fabs(m.x) < MinReleaseDrag && std::fabs(m.y) < MinReleaseDrag)
        return 0;
    float g = Angle(position, m);
    float sign;
    // The longer axis of the drag sets the sign: (3, 1) ending above the object's position gives
    // -1 and below it +1; (1, 3) ending to its right gives +1 and to its left -1.
    if (std::fabs(m.x) > std::fabs(m.y))
        sign = (m.x > 0 ? 1.0f : -1.0f) * (r.y >= 0 ? -1.0f : 1.0f);
    else
        sign = (m.y > 0 ? 1.0f : -1.0f) * (r.x < 0 ? -1.0f : 1.0f);
    return g * sign;
}

void MouseRotatingItem::BackToDefaultParent() {
    transform()->SetParent(_defaultParent.get(), true);
    AnimationInProgress = false;
}

void MouseRotatingItem::Update() {
    if (_itemClicked) {
        TurnPivot(_mouseRotateParent.get());
        return;
    }
    if (!_needReleaseTween)
        return;
    _needReleaseTween = false;
    float a = ReleaseAngle(PointerWorldPoint());
    if (a == 0) {
        BackToDefaultParent();
        return;
    }
    // The object may be gone when the spin ends, so the callback checks for it first.
    engine::Ref<MouseRotatingItem> self = this;
    engine::Tweens::RotateBy(transform(), a, ReleaseSpinTime).OnComplete([self] {
        if (self)
            self->BackToDefaultParent();
    });
}
