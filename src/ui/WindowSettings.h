#pragma once
// The look of the window frame this component sits on: whether its background and its close
// button are drawn, and where the frame stands. Every window picks a preset when it opens;
// the frame goes back to the default once a window has closed.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

class WindowSettings : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> BackgroundSprite;
    engine::Ref<engine::SpriteRenderer> BackgroundCloseButton;

    // Background and close button drawn, the frame in the middle.
    void SetDefault();
    void SetResult();
    void SetMiniDefault();
    // As the default, one unit lower.
    void SetCup();
    // Windows that draw their own background: neither background nor close button is drawn.
    void SetReward();

    void Awake() override;
    void Start() override;

private:
    void SetDrawn(bool drawn);
    void PlaceFrame(float x, float y);
};
