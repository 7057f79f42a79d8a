/*
 * Fades a pooled sprite with tweens that read and write its alpha, and reports the end of each
 * half through FadeInComplete and FadeOutComplete. In has to come before Out, because In centres
 * the sprite, resets its colour and enables the renderer that the end of Out disables. Once Out
 * has finished, the object belongs to the pool again and should no longer be used by whoever
 * started the fade.
 */
#include "ui/ScreenFade.h"

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"

namespace Marvolt::UI {

namespace {
constexpr const char* kSprite = "screen_fade";

// The pool finds the template by name; the pool asset lists it.
const bool templateRegistered = [] {
    PoolObjects::RegisterTemplate(ScreenFade::TemplateName, &ScreenFade::BuildTemplate);
    return true;
}();
} // namespace

engine::GameObject* ScreenFade::BuildTemplate(engine::Transform* parent) {
    // The sprite is shared by name, so later builds reuse the first definition.
    if (!engine::Sprites::IsDefined(kSprite))
        engine::Sprites::Define(
            {kSprite, 10.8f, 19.2f, engine::SpriteShape::Solid, engine::Color::White(), "", 0});
    auto* go = engine::GameObject::Create(TemplateName, parent, false);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = kSprite;
    sprite->sortingLayerName = "Fade";
    sprite->SetEnabled(false);
    // Added after the sprite renderer, because Awake looks that up on this same object.
    go->AddComponent<ScreenFade>();
    go->SetActive(true);
    return go;
}

void ScreenFade::Awake() {
    fadeSprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    fadeRenderer_ = gameObject()->GetComponent<engine::Renderer>();
    SetAlpha(0);
}

void ScreenFade::SetAlpha(float alpha) {
    if (auto* sprite = fadeSprite_.get())
        sprite->color.a = alpha;
}

void ScreenFade::In() {
    engine::Vector3 at = transform()->position();
    // Keeps z, so the fade stays at the depth it was given.
    transform()->SetPosition({0, 0, at.z});
    if (auto* sprite = fadeSprite_.get())
        sprite->color = {color.r, color.g, color.b, 0};
    if (auto* renderer = fadeRenderer_.get())
        renderer->SetEnabled(true);
    // The callbacks hold a Ref and test it, so a tween that outlives this object does nothing
    // instead of using a dead pointer.
    engine::Ref<ScreenFade> self(this);
    engine::Tweens::ToFloat([self] { return self && self->fadeSprite_ ? self->fadeSprite_->color.a : 0.0f; },
                            [self](float a) {
                                if (self)
                                    self->SetAlpha(a);
                            },
                            fade, duration)
        .SetTarget(this)
        .OnComplete([self] {
            if (self)
                self->FadeInComplete();
        });
}

void ScreenFade::Out() {
    engine::Ref<ScreenFade> self(this);
    // Starts from the alpha of the moment: called when In has reached 0.6, it fades from 0.6 to 0,
    // still over the full duration.
    engine::Tweens::ToFloat([self] { return self && self->fadeSprite_ ? self->fadeSprite_->color.a : 0.0f; },
                            [self](float a) {
                                if (self)
                                    self->SetAlpha(a);
                            },
                            0, duration)
        .SetTarget(this)
        .OnComplete([self] {
            if (self)
                self->FadeOutComplete();
        });
}

void ScreenFade::FadeOutComplete() {
    if (auto* renderer = fadeRenderer_.get())
        renderer->SetEnabled(false);
    Fade::FadeOutComplete();
    // Released last, after the base class has reported, since the pool may hand the object out
    // again from here on.
    PoolObjects::Release(this);
}

} // namespace Marvolt::UI
