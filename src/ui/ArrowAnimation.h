#pragma once
// The hop of a pointing arrow: a rest, a squash down, a stretch up and a settle, looped
// without end while the arrow is active and enabled. An arrow that hides when deactivated
// switches its mesh off with it.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Tween.h"

struct ArrowAnimationRun {
    bool _isActive = false;
    engine::Sequence _sequence;
    engine::Transform* _transform = nullptr;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

class ArrowAnimation : public engine::Component, private engine::RunState<ArrowAnimationRun> {
public:
    static constexpr float FirstFrame = 0.2f;
    static constexpr float SecondFrame = 0.3f;
    static constexpr float Third = 0.1f;
    // The rest before each hop.
    static constexpr float RestSeconds = 0.3f;

    ArrowAnimation() = default;
    // A copy takes the designer's setting and makes its own hop.
    ArrowAnimation(const ArrowAnimation&) = default;

    bool _hideIfDeactivated = false;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    bool IsPlaying() const { return _sequence.IsPlaying(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
