#pragma once
// One segment of the intro comics' progress bar: the empty segment and, over it, its filled
// part drawn from the left edge (the fill, 0 empty to 1 full).

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

namespace Marvolt::Brickmoor::Tutorials {

class ComicsProgressBarElement : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> BGSprite;
    engine::Ref<engine::SpriteRenderer> ProgressSprite;

    float Progress() const;
    // The fill at once.
    void SetProgress(float progress);
    // The fill from where it is to endValue over the seconds, after delay seconds.
    void MakeProgress(float endValue, float elementsAnimDuration, float delay);
    // Both pictures to the alpha over the seconds.
    void DoFade(float value, float duration);
    // The segment is full.
    bool IsCompleted() const;
};

} // namespace Marvolt::Brickmoor::Tutorials
