#pragma once
// The scroll area of the store's and the missions' side menus: a value from 0 (the top of the
// content) to 1 (its end) that places the content, dragged by a finger pressed anywhere in the
// area (the tiles included) and tweened by the side menu's routines. A drag starts once the
// finger has moved SwipeThreshold units; its start is announced, and every change of the value
// too. Both side menus pin a plate to the bottom of the screen that rides with the content
// once it is scrolled to its end.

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
    // The store's pinned plate's height above the tab bar.
    static constexpr float PlateAboveTabBar = 1.3f;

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

    // The bottom plate for the value: at the content's end (1) it hangs from the content's
    // anchor and rides with it, otherwise from the fixed one; it moves only when its anchor
    // changes, to the anchor's place.
    static void FollowBottomPlate(float value, engine::Transform* fixed, engine::Transform* inContent,
                                  engine::Transform* plate);
    // The fixed anchor the height above the tab bar, and the content's anchor where the fixed
    // one stands while the content is at its end; the value is left as it was.
    void PlaceBottomPlate(engine::Transform* fixed, engine::Transform* inContent,
                          float aboveTabBar = PlateAboveTabBar);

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
