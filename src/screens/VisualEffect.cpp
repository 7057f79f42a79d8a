#include "screens/VisualEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/ViewItem.h"

namespace {
// The effects object whose click effect the view items play.
const VisualEffect* clickEffectOwner = nullptr;
} // namespace

void VisualEffect::Awake() {
    clickEffectOwner = this;
    engine::Ref<VisualEffect> self(this);
    Marvolt::UI::ViewItem::ClickEffect = [self](engine::Vector3 position) {
        if (self)
            self->ClickFX(position);
    };
}

void VisualEffect::OnDestroy() {
    if (clickEffectOwner != this)
        return;
    clickEffectOwner = nullptr;
    Marvolt::UI::ViewItem::ClickEffect = nullptr;
}

void VisualEffect::ClickFX(engine::Vector3 position) {
    if (!clickFX) {
        engine::Log::Info("Click fx is missing");
        return;
    }
    clickFX->transform()->SetPosition({position.x, position.y, position.z - 1});
    clickFX->Play();
}
