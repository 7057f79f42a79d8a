/*
 * Turns a finger's movement into a value that places the content at restY_ + value * length. The
 * press handlers added in Start only record where the finger and the value stood; Update then
 * decides when the press becomes a drag and feeds SetValue. Tweens go through SetValue too, so
 * clamping, placement and the Scrolled event are handled in one place. PlaceBottomPlate also uses
 * it, to measure where the content ends.
 */
#include "store/StoreScroll.h"

#include "engine/Input.h"
#include "engine/Tweens.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cmath>

namespace Marvolt::Brickmoor::UI {

void StoreScroll::Start() {
    // Takes the current value's share out, so that restY_ is the height at value 0: content at y 5
    // with value 0.5 and length 4 gives 3.
    if (engine::Transform* c = content.get())
        restY_ = c->localPosition().y - value_ * length;
    if (TouchItem* item = area.get()) {
        item->registerPressFromChildren = true;
        engine::Ref<StoreScroll> self(this);
        item->OnDown.Add(
            [self] {
                if (!self)
                    return;
                self->pressed_ = true;
                self->dragging_ = false;
                self->pressY_ = self->PointerY();
                self->pressValue_ = self->value_;
            },
            this);
        item->OnRelease.Add(
            [self] {
                if (self)
                    self->pressed_ = self->dragging_ = false;
            },
            this);
    }
}

void StoreScroll::OnDestroy() {
    if (TouchItem* item = area.get()) {
        item->OnDown.RemoveOwner(this);
        item->OnRelease.RemoveOwner(this);
    }
    tween_.Kill();
}

float StoreScroll::PointerY() {
    engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                             : engine::Input::mousePosition();
    engine::Camera* through = camera ? camera.get() : engine::Camera::main();
    if (!through)
        return screen.y;
    return through->ScreenToWorldPoint({screen.x, screen.y, 0}).y;
}

void StoreScroll::Update() {
    if (!pressed_)
        return;
    // Measured from the press, not from the last frame: with length 4 and a press at value 0.5, a
    // finger 1 unit higher gives 0.75.
    float dy = PointerY() - pressY_;
    if (!dragging_) {
        if (std::fabs(dy) < SwipeThreshold)
            return;
        dragging_ = true;
        // From here the finger sets the value; a tween left running would pull it elsewhere.
        tween_.Kill();
        SwipeStarted.SafeInvoke();
    }
    // Content dragged up shows what lies below: the value grows.
    if (length > 0)
        SetValue(pressValue_ + dy / length);
}

void StoreScroll::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (engine::Transform* c = content.get()) {
        engine::Vector3 at = c->localPosition();
        c->SetLocalPosition({at.x, restY_ + value * length, at.z});
    }
    // The content is placed before this test, so a repeated value still puts it back in position,
    // but raises no event.
    if (value == value_)
        return;
    value_ = value;
    Scrolled.SafeInvoke(value_);
}

engine::Tween StoreScroll::TweenTo(float value, float duration) {
    tween_.Kill();
    engine::Ref<StoreScroll> self(this);
    tween_ = engine::Tweens::ToFloat([self] { return self ? self->value_ : 0.0f; },
                                     [self](float v) {
                                         if (self)
                                             self->SetValue(v);
                                     },
                                     value, duration);
    tween_.SetTarget(this);
    return tween_;
}

void StoreScroll::FollowBottomPlate(float value, engine::Transform* fixed, engine::Transform* inContent,
                                    engine::Transform* plate) {
    engine::Transform* anchor = value >= 1 ? inContent : fixed;
    if (!plate || !anchor || plate->parent() == anchor)
        return;
    plate->SetParent(anchor, false);
    plate->SetLocalPosition({0, 0, 0});
}

void StoreScroll::PlaceBottomPlate(engine::Transform* fixed, engine::Transform* inContent,
                                   float aboveTabBar) {
    if (!fixed || !inContent)
        return;
    if (SideMenuButtonsController* bar = SideMenuButtonsController::Instance()) {
        engine::Vector3 at = fixed->position();
        fixed->SetPosition({at.x, bar->transform()->position().y + aboveTabBar, at.z});
    }
    // The anchor is placed in world space, so the content has to stand at its end meanwhile.
    // Listeners of Scrolled hear the value go to 1 and back, unless it was 1 already.
    const float was = Value();
    SetValue(1);
    engine::Vector3 at = inContent->position();
    inContent->SetPosition({at.x, fixed->position().y, at.z});
    SetValue(was);
}

} // namespace Marvolt::Brickmoor::UI
