/*
 * Fits a sprite to an orthographic camera's view by setting the object's scale. Awake looks up the
 * sprite, and OnEnable starts a routine that compares the screen size with the last one seen and
 * calls OnResolutionUpdate on a difference. The stored size starts at 0 by 0, so the first real
 * size counts as a change.
 */
#include "foundation/ImageScaler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/World.h"

#include <algorithm>

engine::Camera* ImageScaler::camera() {
    if (!_camera)
        _camera = engine::FindObjectOfType<engine::Camera>();
    return _camera.get();
}

void ImageScaler::Awake() { sprite = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void ImageScaler::OnEnable() {
    listen = true;
    // A listener still waiting out its second picks the flag up again.
    if (!listener_.IsRunning())
        listener_ = engine::StartRoutine(this, ResolutionListener());
}

void ImageScaler::OnDisable() { listen = false; }

engine::Routine ImageScaler::ResolutionListener() {
    while (listen) {
        // Without a camera the routine retries every frame and leaves the stored size alone, so
        // the fit still happens once a camera appears.
        if (!camera()) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        if (engine::Screen::width() != screenWidth || engine::Screen::height() != screenHeight) {
            screenWidth = engine::Screen::width();
            screenHeight = engine::Screen::height();
            OnResolutionUpdate();
        }
        co_await engine::WaitForSeconds(1);
    }
}

void ImageScaler::OnResolutionUpdate() {
    engine::Camera* cam = camera();
    if (!cam || !sprite) {
        engine::Log::Warning(!cam ? "ImageScaler: no camera to fit to" : "ImageScaler: sprite is missing");
        return;
    }
    const float viewHeight = cam->orthographicSize * 2;
    const float viewWidth = viewHeight * cam->aspect();
    const engine::SpriteInfo info = engine::Sprites::Get(sprite->sprite);
    if (info.width <= 0 || info.height <= 0) {
        engine::Log::Warning("ImageScaler: sprite '" + sprite->sprite + "' has no size");
        return;
    }
    engine::Transform* t = transform();
    scale.x = viewWidth / info.width;
    if (widthOnly) {
        const engine::Vector3 current = t->localScale();
        t->SetLocalScale({scale.x, current.y, current.z});
        return;
    }
    scale.y = viewHeight / info.height;
    // The larger ratio covers both directions without distortion: a 20 by 10 view and a 5 by 5
    // sprite give 4 and 2, so 4 is used and the height overflows.
    const float s = std::max(scale.x, scale.y);
    t->SetLocalScale({s, s, s});
}
