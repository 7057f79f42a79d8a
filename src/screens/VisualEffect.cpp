#include "screens/VisualEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void VisualEffect::ClickFX(engine::Vector3 position) {
    if (!clickFX) {
        engine::Log::Info("Click fx is missing");
        return;
    }
    clickFX->transform()->SetPosition({position.x, position.y, position.z - 1});
    clickFX->Play();
}
