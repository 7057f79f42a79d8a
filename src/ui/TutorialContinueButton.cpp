/*
 * Show and hide share one fade routine and differ only in the target alpha, 1 or 0.
 */
#include "ui/TutorialContinueButton.h"

#include "engine/Tweens.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"

void TutorialContinueButton::MakeShowAnim(float animationDuration, Callback complete) {
    FadeAll(1, animationDuration, std::move(complete));
}

void TutorialContinueButton::MakeHideAnim(float animationDuration, Callback complete) {
    FadeAll(0, animationDuration, std::move(complete));
}

void TutorialContinueButton::FadeAll(float alpha, float duration, Callback complete) {
    for (auto& sprite : Sprites)
        if (sprite)
            engine::Tweens::Fade(sprite.get(), alpha, duration);
    for (size_t i = 0; i < Texts.size(); ++i) {
        if (!Texts[i])
            continue;
        engine::Tween fade = Marvolt::TextTweenExtensions::Fade(Texts[i].get(), alpha, duration);
        // Only the last index carries the callback, so it runs once: with three labels, at i = 2.
        // That last entry must not be null for complete to run.
        if (i + 1 == Texts.size() && complete)
            fade.OnComplete(complete);
    }
}
