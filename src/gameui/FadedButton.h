#pragma once
// A button that fades as a whole: its background, its icon (the touch item's own) and its
// label (the touch item's own) go to one alpha together, the icon a little sooner. A stopped
// fade lands at its end at once and never calls its completion.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Tween.h"
#include "ui/TouchItem.h"

#include <functional>

struct FadedButtonRun {
    engine::Tween backgroundFade_, iconFade_, textFade_;
    std::function<void()> complete_;
};

class FadedButton : public TouchItem, private engine::RunState<FadedButtonRun> {
public:
    using Action = std::function<void()>;
    // The icon's fade takes this share of the others' time.
    static constexpr float IconShare = 0.7f;

    engine::Ref<engine::SpriteRenderer> BackGroundSprite;

    FadedButton() = default;
    // A copy takes the designer's settings only: no fade under way, no completion.
    FadedButton(const FadedButton&) = default;

    // Background and label to value over duration, the icon over 0.7 × duration; complete
    // runs when the label's fade ends (or the background's without a label, or at once
    // when there is nothing to fade).
    void DoFade(float value, float duration, Action complete);
    // Drops the pending completion, then ends the running fades at their targets.
    void StopFade();
    bool IsFading() const;

private:
    void Finish();
};
