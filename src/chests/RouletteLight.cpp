/*
 * Runs a bulb's blink as a tween sequence whose completion either starts the next one with fresh
 * random timing or puts the state's picture back. The animating flag marks a sequence under way,
 * while keepAnimating asks for another after it. SetState and OnDestroy kill the tweens on the
 * sprite.
 */
#include "chests/RouletteLight.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "ui/TemplateParts.h"

void RouletteLight::ShowState() {
    if (engine::SpriteRenderer* sprite = Sprite.get()) {
        sprite->sprite = lit ? Lit : Unlit;
        sprite->color.a = 1;
    }
}

void RouletteLight::SetState(bool value) {
    lit = value;
    if (engine::SpriteRenderer* sprite = Sprite.get())
        engine::Tweens::Kill(sprite);
    animating = false;
    ShowState();
}

void RouletteLight::MakeLightAnim(float duration, float delay) {
    keepAnimating = true;
    engine::SpriteRenderer* sprite = Sprite.get();
    // During a blink a further call only renews keepAnimating; its duration and delay are dropped.
    if (animating || !sprite)
        return;
    animating = true;
    engine::Ref<RouletteLight> self(this);
    engine::Ref<engine::SpriteRenderer> picture(sprite);
    engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(engine::Tweens::Fade(sprite, 0.9f, duration / 2))
        .AppendCallback([picture] {
            // Swaps only the picture and leaves lit alone, so ShowState can bring back the right
            // one after an odd number of swaps.
            if (engine::SpriteRenderer* s = picture.get())
                s->sprite = s->sprite == Lit ? Unlit : Lit;
        })
        .Append(engine::Tweens::Fade(sprite, 1, duration / 2))
        .OnComplete([self] {
            RouletteLight* light = self.get();
            if (!light)
                return;
            // Cleared before the next blink is asked for, because MakeLightAnim returns early
            // while animating is set and the chain would end here.
            light->animating = false;
            if (light->keepAnimating)
                light->MakeRandomLightAnim(0.1f, 0.2f, 0.1f, 0.7f);
            else
                light->ShowState();
        })
        .SetTarget(sprite);
}

void RouletteLight::OnDestroy() {
    if (engine::SpriteRenderer* sprite = Sprite.get())
        engine::Tweens::Kill(sprite);
}

engine::GameObject* RouletteLight::BuildTemplate(engine::Transform* parent) {
    return Build(parent, "Window", 24);
}

engine::GameObject* RouletteLight::Build(engine::Transform* parent, const std::string& layer, int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* light = root->AddComponent<RouletteLight>();
    light->Sprite = Picture(root, Unlit, order, layer.c_str());
    root->SetActive(true);
    return root;
}

void RouletteLight::MakeRandomLightAnim(float minDuration, float maxDuration, float minDelay,
                                        float maxDelay) {
    const float delay = engine::Random::Range(minDelay, maxDelay);
    const float duration = engine::Random::Range(minDuration, maxDuration);
    MakeLightAnim(duration, delay);
}
