#pragma once
// The camera blur's tint and strength (downScale, iteration), with fades in and out over
// 0.2 s. The picture is not blurred: Plan computes the passes a blur of the camera's picture
// would run, but no image is processed; a window build shows a tinted veil over the
// camera's picture instead, clear at downScale 1 and strongest from 10 on. Nothing in the
// game drives it yet (the screens' blur layers are to, behind windows and popups).

#include "engine/Component.h"
#include "engine/ImageEffect.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marvolt::ImageEffect {

// The work of one rendered frame: the size of the two shrunk images and the shader passes
// run on them in order (0 shrinks, then 1 and 2 once per blur round).
struct BlurPlan {
    bool process = false; // false: the picture is left as it is
    int width = 0;
    int height = 0;
    std::vector<int> passes;
};

class GaussianBlur : public engine::ImageEffect {
public:
    using Action = std::function<void()>;

    static constexpr const char* ShaderName = "Marvolt/GaussianBlur";
    // The tint of a plain fade-in.
    static inline engine::Color colorDefault{0.89f, 0.82f, 0.82f, 0};

    float downScale = 10; // 0 switches processing off
    int iteration = 4;

    // Made from the blur shader on first use.
    std::shared_ptr<engine::Material> Material();

    static BlurPlan Plan(int sourceWidth, int sourceHeight, float downScale, int iteration);
    // This camera's plan for a picture of that size (nothing while disabled).
    BlurPlan PlanFor(int sourceWidth, int sourceHeight) const;
    // What the window build does after the camera has drawn: the plan's shrunk size, its
    // rounds and the tint; nothing when the picture would come back unchanged (no shrink,
    // no round, a white tint).
    engine::BlurPass PassFor(int sourceWidth, int sourceHeight) const override;

    // Full blur at once.
    void FadeIn();
    void FadeIn(Action complete);
    // Ends a running fade-out first (its completion runs), then fades over 0.2 s.
    void FadeIn(engine::Color color, Action complete, float blurValue);
    // k in 0..1: the tint and blur of a fade-in stopped part way.
    void FadeInElastic(float k);
    // No blur at once; the tint stays.
    void FadeOut();
    // Fades to white and no blur over 0.2 s; complete runs at the end.
    void FadeOut(Action complete);
    void FadeOutElastic(Action complete);
    void FadeOutNow();

    bool IsFadingOut() const;

    engine::Tween colorSequence;
    engine::Tween donwScaleSequence;
    engine::Tween iterationSequance;

private:
    void SetColor(engine::Color c);

    std::shared_ptr<engine::Material> material;
};

} // namespace Marvolt::ImageEffect
