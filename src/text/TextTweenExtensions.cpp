/*
 * Reads and writes a label's alpha through an engine::Ref that is tested at every step; an empty
 * one reads as 0 and is written nothing.
 */
#include "text/TextTweenExtensions.h"

#include "engine/Ref.h"

namespace Marvolt {

engine::Tween TextTweenExtensions::Fade(Text* target, float endValue, float duration) {
    engine::Ref<Text> label(target);
    auto getter = [label]() -> float {
        return label ? label->GetColor32().a / 255.0f : 0.0f;
    };
    auto setter = [label](float alpha) {
        if (Text* t = label.get()) {
            Color32 c = t->GetColor32();
            // Only the alpha of this throwaway colour is used, converted from 0–1 to a byte.
            c.a = Color32::From({0, 0, 0, alpha}).a;
            t->Recolor(c);
        }
    };
    return engine::Tweens::To(getter, setter, endValue, duration).SetTarget(target);
}

} // namespace Marvolt
