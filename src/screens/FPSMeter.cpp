/*
 * Smooths the frame time and writes the rate it gives as text in the corner of the main camera's
 * view. Awake makes the label and Start reads the screen height; from then on Update feeds the
 * average and LateUpdate draws it, both only while the meter is shown.
 */
#include "screens/FPSMeter.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "ui/TemplateParts.h"

#include <cmath>

namespace Marvolt::EngineDebug {

void FPSMeter::Show() {
    if (FPSMeter* meter = Instance())
        meter->show = true;
}

void FPSMeter::Hide() {
    if (FPSMeter* meter = Instance())
        meter->show = false;
}

void FPSMeter::Awake() {
    // Whole-number arithmetic: a screen 1920 pixels high gives 5760 / 100 = 57.
    fontSize = engine::Screen::height() * 3 / 100;
    auto* go = Marvolt::UI::TemplateParts::Child(gameObject(), "Label", {0, 0, 0});
    go->SetLayer(engine::LayerMask::NameToLayer("Popup"));
    Marvolt::Text* label = Marvolt::UI::TemplateParts::Label(go, 1, fontColor, 100, 0, {}, "Fade");
    label->alignment = Marvolt::Alignment::Left;
    label->anchor = 0;
    label_ = label;
}

void FPSMeter::Start() {
    screenHeight = engine::Screen::height();
    rect = {10, 10, engine::Screen::width(), screenHeight * 2 / 100};
}

void FPSMeter::Update() {
    // Moves the average a tenth of the way to the newest frame: 0.020 s followed by a frame of
    // 0.030 s gives 0.021 s. As it starts from zero, the reading begins high and settles: a first
    // frame of 1/60 s reads about 600.
    if (show)
        deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSMeter::LateUpdate() {
    if (show)
        Draw();
}

void FPSMeter::Draw() {
    // A frame time of zero (no frame measured yet) has no rate to show.
    if (!(deltaTime > 0)) {
        reading_.clear();
    } else {
        fps = 1.0f / deltaTime;
        // The fraction is cut off, not rounded: 59.9 shows as "59".
        reading_ = std::to_string(static_cast<long long>(std::trunc(fps)));
    }
    Marvolt::Text* label = label_.get();
    engine::Camera* camera = engine::Camera::main();
    // The height is zero until Start has run, and the scale below divides by it.
    if (!label || !camera || screenHeight <= 0)
        return;
    // Pixels to world units of the main camera.
    const float unit = 2 * camera->orthographicSize / static_cast<float>(screenHeight);
    // Viewport point (0, 1) is the top-left corner, so the offset is added to x and taken from y.
    // With an orthographic size of 10 and 1000 pixels of height a pixel is 0.02 units, and the
    // 10-pixel margin 0.2.
    const engine::Vector3 corner = camera->ViewportToWorldPoint({0, 1, 0});
    label->size = static_cast<float>(fontSize) * unit;
    label->transform()->SetPosition({corner.x + static_cast<float>(rect.x) * unit,
                                     corner.y - static_cast<float>(rect.y) * unit, corner.z + 1});
    label->SetTextValue(reading_);
}

} // namespace Marvolt::EngineDebug
