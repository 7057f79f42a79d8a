#pragma once
// A text bubble over a background sprite that grows in and shrinks out. Shown and Hidden
// reach their handlers once: each is emptied when it is raised.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

namespace Marvolt {
class Text;
}

class Hint : public engine::Component {
public:
    static constexpr float ScaleSeconds = 0.2f;

    Hint() = default;
    // A copy takes the parts and the flag, not the handlers or a grow under way.
    Hint(const Hint& other)
        : Component(other), background(other.background), text(other.text), isVisible(other.isVisible) {}

    Marvolt::Event<> Shown;
    Marvolt::Event<> Hidden;
    // The sprite on the same object, taken on creation.
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<Marvolt::Text> text;
    bool isVisible = false;

    // Switches the renderers of the background and the text; a hidden bubble goes back to
    // its place at the local origin.
    virtual void SetIsVisible(bool value);
    virtual bool IsVisible() const { return isVisible; }
    virtual void Show();
    virtual void Hide();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnShown();
    void OnHidden();
    void TakeBackground();
    void SetRenderersEnabled(bool value);

private:
    // The grow or shrink under way; a new one replaces it.
    engine::Tween _scaleTween;
};
