#pragma once
// The store side menu's scroll area: a value from 0 (the top of the content) to 1 (its end)
// that places the content, dragged by a finger pressed anywhere in the area (the tiles
// included) and tweened by the store's routines. A drag starts once the finger has moved
// SwipeThreshold units; its start is announced, and every change of the value too.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

class TouchItem;

namespace Marvolt::Brickmoor::UI {

class StoreScroll : public engine::Component {
public:
    static constexpr float SwipeThreshold = 0.3f;

    // Every change of the value, with the new value.
    Marvolt::Event<float> Scrolled;
    // A finger began to drag the content.
    Marvolt::Event<> SwipeStarted;

    // Scene data: the content moved, the press area (it hears its children's presses) and
    // how far the content travels from value 0 to value 1, in world units.
    engine::Ref<engine::Transform> content;
    engine::Ref<TouchItem> area;
    float length = 1;
    // The camera the finger is read through; the main camera when unset.
    engine::Ref<engine::Camera> camera;

    float Value() const { return value_; }
    // Clamped to 0..1; places the content and raises Scrolled when it changes.
    void SetValue(float value);
    // Kills a running tween of the value and starts one to value.
    engine::Tween TweenTo(float value, float duration);
    bool IsDragging() const { return dragging_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float PointerY();

    float value_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    float pressY_ = 0;
    float pressValue_ = 0;
    float restY_ = 0;
    engine::Tween tween_;
};

} // namespace Marvolt::Brickmoor::UI
