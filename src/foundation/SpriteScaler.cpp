/*
 * Fits a sprite to an orthographic camera by polling. Enabling starts a routine that compares the
 * screen size with the one it last stored and refits the sprite on a difference; disabling lowers
 * a flag that ends the loop at its next check. The stored size starts at zero, so the first pass
 * that finds a camera fits the sprite.
 */
#include "foundation/SpriteScaler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

engine::Camera* SpriteScaler::Camera() {
    if (!_camera)
        _camera = engine::FindObjectOfType<engine::Camera>();
    return _camera.get();
}

void SpriteScaler::OnEnable() {
    _listen = true;
    // A listener still waiting out its second picks the flag up again.
    if (!listener_.IsRunning())
        listener_ = engine::StartRoutine(this, ResolutionListener());
}

void SpriteScaler::OnDisable() { _listen = false; }

engine::Routine SpriteScaler::ResolutionListener() {
    while (_listen) {
        // Without a camera the stored size stays untouched, so the fit is still due when one
        // appears, and the wait is a frame, not a second.
        if (!Camera()) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        if (engine::Screen::width() != _screenWidth || engine::Screen::height() != _screenHeight) {
            _screenWidth = engine::Screen::width();
            _screenHeight = engine::Screen::height();
            OnResolutionUpdate();
        }
        co_await engine::WaitForSeconds(1);
    }
}

void SpriteScaler::OnResolutionUpdate() {
    engine::Camera* camera = Camera();
    engine::SpriteRenderer* sprite = Sprite.get();
    if (!camera || !sprite) {
        engine::Log::Warning(!camera ? "SpriteScaler: no camera to fit to"
                                     : "SpriteScaler: sprite is missing");
        return;
    }
    const float viewHeight = camera->orthographicSize * 2;
    const float viewWidth = viewHeight * camera->aspect();
    // The sprite's world size at its designed scale, so that each new screen size is
    // measured from the same start and not from the previous fit.
    const engine::SpriteInfo info = engine::Sprites::Get(sprite->sprite);
    const engine::Vector2 unit = sprite->drawMode == engine::SpriteDrawMode::Sliced
                                     ? sprite->size
                                     : engine::Vector2{info.width, info.height};
    engine::Vector3 parentScale{1, 1, 1};
    if (auto* parent = sprite->transform()->parent())
        parentScale = parent->lossyScale();
    const float width = std::fabs(unit.x * parentScale.x * NormalDefaultSize.x);
    const float height = std::fabs(unit.y * parentScale.y * NormalDefaultSize.y);
    // A zero size would divide by zero below; fabs above lets a mirrored sprite through.
    if (width <= 0 || height <= 0) {
        engine::Log::Warning("SpriteScaler: sprite '" + sprite->sprite + "' has no size");
        return;
    }
    // The larger ratio covers both axes: a 20 by 10 view and a 10 by 10 sprite give 2 and 1, and
    // scaling by 2 yields 20 by 20, which overflows in height instead of leaving bands at the
    // sides.
    _scale = {viewWidth / width, viewHeight / height};
    sprite->transform()->SetLocalScale(NormalDefaultSize * std::max(_scale.x, _scale.y));
}
