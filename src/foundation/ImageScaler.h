#pragma once
// Scales the sprite of its own object so that it covers what the 2D camera shows (or only
// spans its width), and again whenever the screen size changes (checked once a second).

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"

class ImageScaler : public engine::Component {
public:
    // Only the width follows the view; the height and depth keep their scale.
    bool widthOnly = false;

    // The held camera, or the first one in the scene (then held); null when there is none.
    engine::Camera* camera();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scales the sprite to the camera's view.
    void OnResolutionUpdate();

    engine::Vector2 scaleRatio() const { return scale; }

private:
    engine::Routine ResolutionListener();

    engine::Ref<engine::SpriteRenderer> sprite;
    bool listen = false;
    int screenWidth = 0;
    int screenHeight = 0;
    engine::Vector2 scale{};
    engine::Ref<engine::Camera> _camera;
    engine::RoutineHandle listener_;
};
