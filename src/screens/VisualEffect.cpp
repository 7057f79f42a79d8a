/*
 * Plays the game's effects through scene particles, pooled objects and the fade screen. One
 * file-level pointer names the newest effects object, which supplies both the click effect and the
 * blur; Awake takes that role over and OnDestroy gives it up only if still held. The fade calls
 * share Fade() for the lookup, and those given an action run it at once when no fade starts.
 */
#include "screens/VisualEffect.h"

#include "board/CameraShake.h"
#include "board/Cell.h"
#include "board/Dust.h"
#include "board/Level10FX.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/ActionExtension.h"
#include "foundation/FadeScreen.h"
#include "foundation/PoolObjects.h"
#include "ui/ViewItem.h"

#include <memory>
#include <utility>

namespace {
// The effects object whose click effect the view items play.
VisualEffect* clickEffectOwner = nullptr;
} // namespace

void VisualEffect::Awake() {
    // The newest effects object plays the click effect.
    if (clickEffectOwner)
        Marvolt::UI::ViewItem::ClickEffect().RemoveOwner(clickEffectOwner);
    // The previous owner's listener is removed first, so one press does not play the click effect
    // of two objects.
    clickEffectOwner = this;
    Marvolt::UI::ViewItem::ClickEffect().Add(engine::WhileAlive(this, &VisualEffect::ClickFX), this);
    // The provider holds a Ref rather than this, so it answers null once the object is gone.
    engine::Ref<VisualEffect> self(this);
    Marvolt::UI::Blur::SetSceneProvider(
        [self]() -> Marvolt::UI::Blur* { return self ? self->blur.get() : nullptr; });
}

Marvolt::UI::Blur* VisualEffect::Blur() { return clickEffectOwner ? clickEffectOwner->blur.get() : nullptr; }

void VisualEffect::Start() {
    if (!cameraShake)
        engine::Log::Warning("Main camera don't have CameraShake component");
    if (!clickFX)
        engine::Log::Warning("Click fx is missing");
    if (!Destroy24LevelBuilding)
        engine::Log::Warning("Level 24 building particles are missing");
}

void VisualEffect::OnDestroy() {
    Marvolt::UI::ViewItem::ClickEffect().RemoveOwner(this);
    // When a newer object has already taken over, an older one being destroyed must not clear the
    // pointer or the blur provider, which now belong to the newer one.
    if (clickEffectOwner != this)
        return;
    clickEffectOwner = nullptr;
    Marvolt::UI::Blur::SetSceneProvider(nullptr);
}

void VisualEffect::ClickFX(engine::Vector3 position) {
    if (!clickFX) {
        engine::Log::Info("Click fx is missing");
        return;
    }
    // The viewer is on the negative z side: a press at z 0 plays at z -1, in front of what was
    // pressed.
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
    // The leading :: is needed because inside this class Dust names the method, which hides the
    // global type.
    if (::Dust* dust = Marvolt::PoolObjects::Get<::Dust>(parent, parent->position(), true))
        dust->Play();
}

// The warning is logged on each call without a fade screen, not just once; callers need only test
// for null.
FadeScreen* VisualEffect::Fade() const {
    if (FadeScreen* fade = fadeScreen.get())
        return fade;
    engine::Log::Warning("FadeScreenFX object not found");
    return nullptr;
}

void VisualEffect::FadeScreenIn(float value, float duration, engine::Color color) {
    if (FadeScreen* fade = Fade())
        fade->In(value, duration, color);
}

void VisualEffect::FadeScreenIn(float value, float duration, engine::Color color, int sortingOrder) {
    if (FadeScreen* fade = Fade())
        fade->In(value, duration, color, sortingOrder);
}

void VisualEffect::FadeScreenIn(float value, float duration, engine::Color color, Action action) {
    FadeScreen* fade = Fade();
    if (!fade) {
        Marvolt::SafeInvoke(action);
        return;
    }
    // A fade screen without its sprite makes no fade; the action must not wait for one.
    auto once = std::make_shared<Action>(std::move(action));
    // The action is shared between the fade's callback and the check below. Whichever comes first
    // swaps it for an empty function, so it runs at most once, even if In calls back and still
    // returns no tween.
    engine::Tween tween =
        fade->In(value, duration, color, [once] { Marvolt::SafeInvoke(std::exchange(*once, {})); });
    if (!tween)
        Marvolt::SafeInvoke(std::exchange(*once, {}));
}

void VisualEffect::FadeScreenIn(float value, float duration, engine::Color color, int sortingOrder,
                                Action action) {
    FadeScreen* fade = Fade();
    if (!fade) {
        Marvolt::SafeInvoke(action);
        return;
    }
    // As in the overload above, the shared action runs once: at the end of the fade, or right away
    // when no tween came back.
    auto once = std::make_shared<Action>(std::move(action));
    engine::Tween tween = fade->In(value, duration, color, sortingOrder,
                                   [once] { Marvolt::SafeInvoke(std::exchange(*once, {})); });
    if (!tween)
        Marvolt::SafeInvoke(std::exchange(*once, {}));
}

void VisualEffect::FadeScteenInOut(float valueIn, float duration, float delay, float valueOut,
                                   engine::Color color) {
    if (FadeScreen* fade = Fade())
        fade->InOut(valueIn, duration, delay, valueOut, color);
}

void VisualEffect::FadeScreenOut(float duration) {
    if (FadeScreen* fade = Fade())
        fade->Out(duration);
}

void VisualEffect::FadeScreenOut(float duration, Action action) {
    FadeScreen* fade = Fade();
    if (!fade) {
        Marvolt::SafeInvoke(action);
        return;
    }
    // The same single-run hand-over serves the fade out, so a caller waiting for a clear screen is
    // not left waiting when Out starts no tween.
    auto once = std::make_shared<Action>(std::move(action));
    engine::Tween tween = fade->Out(duration, [once] { Marvolt::SafeInvoke(std::exchange(*once, {})); });
    if (!tween)
        Marvolt::SafeInvoke(std::exchange(*once, {}));
}

// The position and scale are given with the cell's transform as parent; a null cell or an empty
// result from the pool gives null, so callers must test the result.
Level10FX* VisualEffect::AttachLevel10FX(Marvolt::Brickmoor::Cell* cell) {
    if (!cell)
        return nullptr;
    Level10FX* fx =
        Marvolt::PoolObjects::Get<Level10FX>(cell->transform(), {0, 0.37f, 0}, {1.1f, 1.1f, 1.1f});
    if (fx)
        fx->Play();
    return fx;
}
