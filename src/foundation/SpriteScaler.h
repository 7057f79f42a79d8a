#pragma once
// Scales a background sprite so that it covers what the 2D camera shows, keeping its
// proportions, and scales it again whenever the screen size changes (checked once a second).

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"

class SpriteScaler : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    // The sprite's scale as the designer made it.
    engine::Vector3 NormalDefaultSize{1, 1, 1};

    // The held camera, or the first one in the scene (then held); null when there is none.
    engine::Camera* Camera();

    void OnEnable() override;
    void OnDisable() override;

    // Scales the sprite to cover the camera's view.
    void OnResolutionUpdate();

    engine::Vector2 scale() const { return _scale; }

private:
    engine::Routine ResolutionListener();

    bool _listen = false;
    int _screenWidth = 0;
    int _screenHeight = 0;
    engine::Vector2 _scale{};
    engine::Ref<engine::Camera> _camera;
    engine::RoutineHandle listener_;
};
