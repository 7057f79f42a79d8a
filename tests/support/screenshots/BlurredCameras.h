#pragma once
// The two cameras of a window test over the game's layers, as the game scene has them: one
// draws everything but the popups and the mentor and is cleared first, the other draws the
// popups and the mentor above it; the blur over the first is the scene's blur, so popups and
// windows opened in the test blur what lies behind them.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "support/window/WindowTest.h"
#include "ui/Blur.h"

#include <cstdint>

namespace testing_support {

struct BlurredCameras {
    engine::Camera* game = nullptr;
    engine::Camera* popups = nullptr;
};

inline BlurredCameras CamerasUnderABlur() {
    const uint32_t frames = engine::LayerMask::GetMask({"Popup", "Mentor"});
    BlurredCameras cameras{LayerCamera("GameCamera", 0, ~frames, true),
                           LayerCamera("PopupCamera", 1, frames, false)};
    auto* blurObject = engine::GameObject::Create("Blur", nullptr, false);
    auto* blur = blurObject->AddComponent<Marvolt::UI::Blur>();
    blur->cameraMenu = cameras.game;
    blurObject->SetActive(true);
    engine::Ref<Marvolt::UI::Blur> sceneBlur(blur);
    Marvolt::UI::Blur::SetSceneProvider([sceneBlur] { return sceneBlur.get(); });
    return cameras;
}

} // namespace testing_support
