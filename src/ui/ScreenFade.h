#pragma once
// The full-screen sprite that covers a menu switch: In moves it to the middle of the screen
// and fades it from clear to opaque in 0.2 s, Out fades it back in 0.2 s, hides it and
// returns it to the pool. It is the pool's template "ScreenFade".

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "ui/Fade.h"

namespace Marvolt::UI {

class ScreenFade : public Fade {
public:
    static constexpr const char* TemplateName = "ScreenFade";
    // The alpha faded to, and the length of each half.
    static constexpr float fade = 1.0f;
    static constexpr float duration = 0.2f;

    engine::Color color = engine::Color::White();

    // Takes the sprite and renderer of its own object; the sprite starts clear.
    void Awake() override;
    void In() override;
    void Out() override;
    // Hides the sprite, reports, then goes back to the pool.
    void FadeOutComplete() override;

    engine::SpriteRenderer* fadeSprite() const { return fadeSprite_.get(); }

    // The template: a white sprite covering the portrait screen, on the sorting layer "Fade".
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> fadeSprite_;
    engine::Ref<engine::Renderer> fadeRenderer_;
};

} // namespace Marvolt::UI
