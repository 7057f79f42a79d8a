#pragma once
// The progress bar on a board piece: a background and a tiled fill that grows upward with
// the piece's progress toward its next level. It holds the same parts as the HUD's bars (a
// background, a fill and the stored percent) with a fill that grows in height instead of
// width.

#include "board/LevelProgress.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <optional>

class LevelProgressBar : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteBackground;
    engine::Ref<engine::SpriteRenderer> spriteProgress; // drawn sliced; its height is the fill
    float Percent = 0;                                  // 0..100
    float FillYSize = 1;                                // the height of a full fill

    // The fill's colour; a set to the colour it already has changes nothing.
    engine::Color Color() const;
    void SetColor(engine::Color value);

    // Keeps the progress; a given one also sets Value to its percent.
    const std::optional<LevelProgress>& Progress() const { return _progress; }
    void SetProgress(std::optional<LevelProgress> value);

    // Clamped to 0..100 and kept as Percent; the fill keeps its width and is value / 100 of
    // FillYSize high.
    virtual void SetValue(float value);
    virtual float Value() const { return Percent; }

    // Both sprites are drawn or not.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value);

    // Both sprites go to the render layer.
    void SetLayer(int layer);

private:
    bool HasProgressSprite() const;

    std::optional<LevelProgress> _progress;
    bool _enabled = true;
    mutable bool warnedProgressSprite_ = false;
};
