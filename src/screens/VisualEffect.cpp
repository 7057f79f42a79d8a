#include "screens/VisualEffect.h"

#include "board/Cell.h"
#include "board/Level10FX.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/FadeScreen.h"
#include "foundation/PoolObjects.h"
#include "screens/Dust.h"
#include "ui/ViewItem.h"

namespace {
// The effects object whose click effect the view items play.
VisualEffect* clickEffectOwner = nullptr;
} // namespace

void VisualEffect::Awake() {
    clickEffectOwner = this;
    engine::Ref<VisualEffect> self(this);
    Marvolt::UI::ViewItem::ClickEffect = [self](engine::Vector3 position) {
        if (self)
            self->ClickFX(position);
    };
    Marvolt::UI::Blur::SetSceneProvider(
        [self]() -> Marvolt::UI::Blur* { return self ? self->blur.get() : nullptr; });
}

Marvolt::UI::Blur* VisualEffect::Blur() { return clickEffectOwner ? clickEffectOwner->blur.get() : nullptr; }

void VisualEffect::OnDestroy() {
    if (clickEffectOwner != this)
        return;
    clickEffectOwner = nullptr;
    Marvolt::UI::ViewItem::ClickEffect = nullptr;
    Marvolt::UI::Blur::SetSceneProvider(nullptr);
}

void VisualEffect::ClickFX(engine::Vector3 position) {
    if (!clickFX) {
        engine::Log::Info("Click fx is missing");
        return;
    }
    clickFX->transform()->SetPosition({position.x, position.y, position.z - 1});
    clickFX->Play();
}

void VisualEffect::DestroyBrickmoorBuilding(engine::Vector3 position) {
    if (!Destroy24LevelBuilding) {
        engine::Log::Info("Level 24 building particles are missing");
        return;
    }
    Destroy24LevelBuilding->transform()->SetPosition({position.x, position.y, position.z - 1});
    Destroy24LevelBuilding->Play();
}

void VisualEffect::Dust(engine::Transform* parent) {
    if (!parent)
        return;
    if (::Dust* dust = Marvolt::PoolObjects::Get<::Dust>(parent, parent->position(), true))
        dust->Play();
}

void VisualEffect::FadeScteenInOut(float valueIn, float duration, float delay, float valueOut,
                                   engine::Color color) {
    if (!fadeScreen) {
        engine::Log::Warning("FadeScreenFX object not found");
        return;
    }
    fadeScreen->InOut(valueIn, duration, delay, valueOut, color);
}

Level10FX* VisualEffect::AttachLevel10FX(Marvolt::Brickmoor::Cell* cell) {
    if (!cell)
        return nullptr;
    Level10FX* fx =
        Marvolt::PoolObjects::Get<Level10FX>(cell->transform(), {0, 0.37f, 0}, {1.1f, 1.1f, 1.1f});
    if (fx)
        fx->Play();
    return fx;
}
