/*
 * Drives one segment's fill by writing fillWidth on ProgressSprite, at once or through a delayed
 * tween, and fades both pictures; without that sprite the fill reads 0 and writes are ignored.
 */
#include "tutorials/ComicsProgressBarElement.h"

#include "engine/Tweens.h"

namespace Marvolt::Brickmoor::Tutorials {

float ComicsProgressBarElement::Progress() const { return ProgressSprite ? ProgressSprite->fillWidth : 0; }

void ComicsProgressBarElement::SetProgress(float progress) {
    if (!ProgressSprite)
        return;
    // MakeProgress registers its tween under this object, so killing by that target keeps a
    // running or delayed fill from overwriting the value set here.
    engine::Tweens::Kill(this);
    ProgressSprite->fillWidth = progress;
}

void ComicsProgressBarElement::MakeProgress(float endValue, float elementsAnimDuration, float delay) {
    if (!ProgressSprite)
        return;
    engine::Ref<engine::SpriteRenderer> sprite = ProgressSprite;
    engine::Tweens::To([sprite] { return sprite ? sprite->fillWidth : 0.0f; },
                       [sprite](float value) {
                           if (sprite)
                               sprite->fillWidth = value;
                       },
                       endValue, elementsAnimDuration)
        .SetDelay(delay)
        .SetTarget(this);
}

void ComicsProgressBarElement::DoFade(float value, float duration) {
    for (engine::SpriteRenderer* sprite : {BGSprite.get(), ProgressSprite.get()})
        if (sprite)
            engine::Tweens::Fade(sprite, value, duration);
}

// An exact comparison: a fill of 0.99 is still unfinished, and so is a missing fill sprite.
bool ComicsProgressBarElement::IsCompleted() const { return Progress() == 1; }

} // namespace Marvolt::Brickmoor::Tutorials
