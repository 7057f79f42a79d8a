#pragma once
// Lets the player turn an object (the roulette wheel) by dragging around it: while the
// finger is down the object rides on a pivot that faces the finger, and a long enough drag
// ends in a short spin.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/TouchItem.h"

class MouseRotatingItem : public engine::Component {
public:
    // Seconds of the spin after the release.
    static constexpr float ReleaseSpinTime = 0.5f;
    // A drag shorter than this on both axes (world units) ends without a spin.
    static constexpr float MinReleaseDrag = 1.0f;

    MouseRotatingItem() = default;
    MouseRotatingItem(const MouseRotatingItem& other);

    // The pivot that turns towards the finger.
    engine::Ref<engine::Transform> _mouseRotateParent;
    // The touch surface.
    engine::Ref<TouchItem> _uiItem;
    // Held or spinning; the roulette refuses a spin meanwhile and sets it during its own.
    bool AnimationInProgress = false;

    // The angle the release spin turns by, for the pointer at world point p.
    float ReleaseAngle(engine::Vector3 p) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleDown();
    void HandleUp();
    void TurnPivot(engine::Transform* pivot);
    void BackToDefaultParent();
    // The pointer's world point; once the finger is up, where it was last seen.
    engine::Vector3 PointerWorldPoint();

    engine::Ref<engine::Transform> _defaultParent;
    bool _needReleaseTween = false;
    bool _itemClicked = false;
    engine::Vector3 _lastTouchPos;
    engine::Vector2 _lastPointerScreen;
};
