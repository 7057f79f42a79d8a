/*
 * Fades a sprite in and out by tweening its alpha. The longer In overloads apply sorting values
 * and pass on to the shorter ones, the basic one starting from alpha 0; Out fades to 0 and
 * finishes with Reset, which turns the renderer off and puts back the default sorting. InOut
 * chains both phases. Without a sprite a warning is logged and the returned tween is empty, which
 * the overloads test before adding a completion action.
 */
#include "foundation/FadeScreen.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/GameAnswers.h"

namespace {
constexpr const char* kSpriteMissing = "Screen sprite not found";
}

void FadeScreen::Awake() {
    // Both fields refer to the same component, one used for colour and the other for renderer
    // settings.
    _screenSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    _meshRenderer = _screenSprite.get();
}

bool FadeScreen::HasSprite() const {
    if (_screenSprite && _meshRenderer)
        return true;
    engine::Log::Warning(kSpriteMissing);
    return false;
}

engine::Tween FadeScreen::In(float value, float duration, engine::Color color) {
    if (!HasSprite())
        return {};
    _meshRenderer->SetEnabled(true);
    _screenSprite->color = {color.r, color.g, color.b, 0};
    return engine::Tweens::Fade(_screenSprite.get(), value, duration);
}

engine::Tween FadeScreen::In(float value, float duration, engine::Color color, int sortingOrder) {
    // Silent when there is no renderer, as the In called next logs the warning.
    if (_meshRenderer)
        _meshRenderer->sortingOrder = sortingOrder;
    return In(value, duration, color);
}

engine::Tween FadeScreen::In(float value, float duration, engine::Color color, int sortingOrder,
                             const std::string& sortingLayerName) {
    if (_meshRenderer)
        _meshRenderer->sortingLayerName = sortingLayerName;
    return In(value, duration, color, sortingOrder);
}

engine::Tween FadeScreen::In(float value, float duration, engine::Color color, Action action) {
    // Here the action runs at once, before In returns, and the sprite's colour is untouched. An
    // empty tween can therefore also mean a skipped fade.
    if (Marvolt::GameAnswers::Current().SkipFadeWithAction()) {
        if (action)
            action();
        return {};
    }
    engine::Tween tween = In(value, duration, color);
    if (tween && action)
        tween.OnComplete(std::move(action));
    return tween;
}

engine::Tween FadeScreen::In(float value, float duration, engine::Color color, int sortingOrder,
                             Action action) {
    if (_meshRenderer)
        _meshRenderer->sortingOrder = sortingOrder;
    return In(value, duration, color, std::move(action));
}

void FadeScreen::InOut(float valueIn, float duration, float delay, float valueOut, engine::Color color,
                       Action inComplete, Action outComplete) {
    if (!HasSprite())
        return;
    _meshRenderer->SetEnabled(true);
    _screenSprite->color = {color.r, color.g, color.b, 0};
    // The completion can come after this screen is gone; the Ref lets the callback notice that.
    engine::Ref<FadeScreen> self(this);
    engine::Tweens::Fade(_screenSprite.get(), valueIn, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete(
            [self, valueOut, inComplete = std::move(inComplete), outComplete = std::move(outComplete)] {
                // inComplete runs even if the screen is gone. The test of self comes after it
                // because the action itself may destroy the screen.
                if (inComplete)
                    inComplete();
                if (!self)
                    return;
                // valueOut is passed on as the duration of the fade out; its target alpha is 0.
                if (outComplete)
                    self->Out(valueOut, outComplete);
                else
                    self->Out(valueOut);
            });
}

engine::Tween FadeScreen::Out(float duration) {
    if (!HasSprite())
        return {};
    engine::Ref<FadeScreen> self(this);
    return engine::Tweens::Fade(_screenSprite.get(), 0, duration).OnComplete([self] {
        if (self)
            self->Reset();
    });
}

engine::Tween FadeScreen::Out(float duration, Action action) {
    engine::Tween tween = Out(duration);
    if (!tween)
        return tween;
    engine::Ref<FadeScreen> self(this);
    // The action runs while the renderer is still on, then Reset turns it off if the screen has
    // survived the action.
    tween.OnComplete([self, action = std::move(action)] {
        if (action)
            action();
        if (self)
            self->Reset();
    });
    return tween;
}

void FadeScreen::Hide() {
    if (!HasSprite())
        return;
    // Only the renderer is switched off: unlike Reset, this leaves colour and sorting as they are.
    _meshRenderer->SetEnabled(false);
}

void FadeScreen::Reset() {
    if (!HasSprite())
        return;
    _screenSprite->color = {1, 1, 1, 0};
    // Sorting given to an In overload lasts until here, so a later In without it draws on this
    // layer at order 0.
    _meshRenderer->sortingLayerName = "Dialogs";
    _meshRenderer->sortingOrder = 0;
    _meshRenderer->SetEnabled(false);
}
