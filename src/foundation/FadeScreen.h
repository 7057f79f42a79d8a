#pragma once
// The full-screen sprite that fades the screen to a colour and back, for start-up, the
// loading screen and the game's flashes (none of which is built yet). The sprite and its
// renderer are the object's own.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"

#include <functional>
#include <string>

class FadeScreen : public engine::Component {
public:
    using Action = std::function<void()>;

    void Awake() override;

    // Shows the sprite in the colour at alpha 0 and fades its alpha to value; no tween when
    // the sprite is missing.
    engine::Tween In(float value, float duration, engine::Color color);
    engine::Tween In(float value, float duration, engine::Color color, int sortingOrder);
    engine::Tween In(float value, float duration, engine::Color color, int sortingOrder,
                     const std::string& sortingLayerName);
    // When the game's answer SkipFadeWithAction (the swipe tutorial is done) is true the
    // action runs at once and nothing fades.
    engine::Tween In(float value, float duration, engine::Color color, Action action);
    engine::Tween In(float value, float duration, engine::Color color, int sortingOrder, Action action);
    // Fades in after delay (linear), runs inComplete, then fades out over valueOut seconds.
    void InOut(float valueIn, float duration, float delay, float valueOut, engine::Color color,
               Action inComplete = {}, Action outComplete = {});
    // Fades the alpha to 0, then puts the sprite back to rest (Reset).
    engine::Tween Out(float duration);
    // As Out(duration); the action runs when the fade ends, before the sprite is put to rest.
    engine::Tween Out(float duration, Action action);
    void Hide();
    // White at alpha 0, sorting layer "Dialogs", order 0, not drawn.
    void Reset();

    engine::SpriteRenderer* screenSprite() const { return _screenSprite.get(); }

private:
    bool HasSprite() const;

    engine::Ref<engine::SpriteRenderer> _screenSprite;
    engine::Ref<engine::Renderer> _meshRenderer;
};
