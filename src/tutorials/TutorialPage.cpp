/*
 * Fades a page's pictures and labels together; hiding, showing and Init all end in FadeAll, which
 * skips references that are null.
 */
#include "tutorials/TutorialPage.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"

namespace Marvolt::Brickmoor::Tutorials {

void TutorialPage::Init() {
    MakeHideAnim(0);
    gameObject()->SetActive(true);
}

void TutorialPage::MakeHideAnim(float animationDuration) { FadeAll(0, animationDuration); }

void TutorialPage::MakeShowAnim(float animationDuration) { FadeAll(1, animationDuration); }

void TutorialPage::FadeAll(float alpha, float duration) {
    for (auto& sprite : SpriteList) {
        if (!sprite)
            continue;
        // An earlier fade still running would go on changing the alpha against the new one.
        engine::Tweens::Kill(sprite.get());
        if (duration <= 0)
            sprite->color.a = alpha;
        else
            engine::Tweens::Fade(sprite.get(), alpha, duration);
    }
    for (auto& text : TextList) {
        if (!text)
            continue;
        engine::Tweens::Kill(text.get());
        if (duration <= 0) {
            Marvolt::Color32 color = text->GetColor32();
            // Labels keep alpha as a byte, so 0..1 is scaled and rounded: 1 gives 255 and 0.5
            // gives 128.
            color.a = static_cast<uint8_t>(alpha * 255 + 0.5f);
            text->Recolor(color);
        } else
            Marvolt::TextTweenExtensions::Fade(text.get(), alpha, duration);
    }
}

} // namespace Marvolt::Brickmoor::Tutorials
