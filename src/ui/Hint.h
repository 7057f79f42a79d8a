#pragma once
// A text bubble over a background sprite that grows in and shrinks out. Shown and Hidden
// reach their handlers once: each is emptied when it is raised.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

namespace Marvolt {
class Text;
}

struct HintState {
    Marvolt::Event<> Shown;
    Marvolt::Event<> Hidden;
};

struct HintRun {
    // The grow or shrink under way; a new one replaces it.
    engine::Tween _scaleTween;
};

class Hint : public engine::Component, public engine::RunState<HintState>, private engine::RunState<HintRun> {
public:
    static constexpr float ScaleSeconds = 0.2f;

    Hint() = default;
    // A copy takes the parts and the flag, not the handlers or a grow under way.
    Hint(const Hint&) = default;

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
};
