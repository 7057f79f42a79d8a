#pragma once
// The alpha tween of a label: red, green and blue stay, and every step recolours the
// label's mesh (Text::Recolor) rather than rebuilding it. The tween targets the label, so
// stopping all tweens of the label stops it.

#include "engine/Tweens.h"
#include "text/Text.h"

namespace Marvolt {

struct TextTweenExtensions {
    static engine::Tween Fade(Text* target, float endValue, float duration);
};

} // namespace Marvolt
