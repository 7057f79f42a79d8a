/*
 * Fades a button's parts with up to three tweens side by side, one of which reports the end for
 * all. The completion waits in complete_ and leaves through Finish, while StopFade empties it
 * before it ends the tweens.
 */
#include "gameui/FadedButton.h"

#include "engine/Tweens.h"
#include "foundation/ActionExtension.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"

#include <utility>

void FadedButton::DoFade(float value, float duration, Action complete) {
    complete_ = std::move(complete);
    // The callbacks hold this reference instead of a bare this, so a tween that outlives the
    // button finds null and does nothing.
    engine::Ref<FadedButton> self(this);
    Marvolt::Text* label = TextMesh();
    engine::SpriteRenderer* background = BackGroundSprite.get();
    if (background)
        backgroundFade_ = engine::Tweens::Fade(background, value, duration).OnComplete([self, label] {
            if (FadedButton* b = self.get()) {
                b->backgroundFade_ = {};
                if (!label)
                    b->Finish();
            }
        });
    // Never reports the end: with a duration of 1 s the icon is done after 0.7 s, while the others
    // still run.
    if (engine::SpriteRenderer* sprite = Icon())
        iconFade_ = engine::Tweens::Fade(sprite, value, duration * IconShare).OnComplete([self] {
            if (FadedButton* b = self.get())
                b->iconFade_ = {};
        });
    if (label)
        textFade_ = Marvolt::TextTweenExtensions::Fade(label, value, duration).OnComplete([self] {
            if (FadedButton* b = self.get()) {
                b->textFade_ = {};
                b->Finish();
            }
        });
    if (!label && !background)
        Finish();
}

void FadedButton::Finish() {
    // Emptied before the call, so a completion that starts another DoFade does not have its new
    // completion wiped.
    Action complete = std::exchange(complete_, {});
    Marvolt::SafeInvoke(complete);
}

void FadedButton::StopFade() {
    complete_ = {};
    for (engine::Tween* t : {&backgroundFade_, &iconFade_, &textFade_}) {
        // The handle leaves its field first, because completing the tween can run the callback
        // that clears that same field.
        engine::Tween running = std::exchange(*t, {});
        running.Complete();
    }
}

bool FadedButton::IsFading() const {
    return backgroundFade_.IsActive() || iconFade_.IsActive() || textFade_.IsActive();
}
