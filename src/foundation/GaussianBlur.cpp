/*
 * Holds the blur's tint, shrink factor and round count, and changes them at once or through three
 * tweens. PassFor turns the current values into what the window build draws, so a fade shows
 * because these values move. The fade-out tweens sit in fields that double as the sign of a
 * running fade-out: each empties its own field on completing, and a tweened FadeIn finishes them
 * before it starts its own.
 */
#include "foundation/GaussianBlur.h"

#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Marvolt::ImageEffect {

namespace {
constexpr float kFadeSeconds = 0.2f;

bool ApproximatelyZero(float v) { return std::fabs(v) < 1e-5f; }

// Drops a held fade-out tween from its field, unless a newer fade-out has taken the field.
void ClearIfHeld(engine::Tween& field, const engine::detail::TweenCore* core) {
    // When a second fade-out starts during the first, the field already holds the second's core as
    // the first ends; clearing it then would turn IsFadingOut false too early.
    if (field.core() == core)
        field = {};
}
} // namespace

std::shared_ptr<engine::Material> GaussianBlur::Material() {
    if (!material) {
        material = std::make_shared<engine::Material>();
        material->name = ShaderName;
        material->shader = ShaderName;
    }
    return material;
}

BlurPlan GaussianBlur::Plan(int sourceWidth, int sourceHeight, float downScale, int iteration) {
    BlurPlan plan;
    if (ApproximatelyZero(downScale))
        return plan;
    plan.process = true;
    // The casts drop the fraction: 1920 by 1080 at downScale 10 gives 192 by 108, and iteration 2
    // gives the passes 0, 1, 2, 1, 2.
    plan.width = static_cast<int>(static_cast<float>(sourceWidth) / downScale);
    plan.height = static_cast<int>(static_cast<float>(sourceHeight) / downScale);
    plan.passes.push_back(0);
    for (int i = 0; i < iteration; ++i) {
        plan.passes.push_back(1);
        plan.passes.push_back(2);
    }
    return plan;
}

BlurPlan GaussianBlur::PlanFor(int sourceWidth, int sourceHeight) const {
    if (!isActiveAndEnabled())
        return {};
    return Plan(sourceWidth, sourceHeight, downScale, iteration);
}

engine::BlurPass GaussianBlur::PassFor(int sourceWidth, int sourceHeight) const {
    // The plan's size without its list of passes (asked every frame the window draws).
    engine::BlurPass pass;
    if (!isActiveAndEnabled() || ApproximatelyZero(downScale))
        return pass;
    struct {
        int width, height;
    } plan{static_cast<int>(static_cast<float>(sourceWidth) / downScale),
           static_cast<int>(static_cast<float>(sourceHeight) / downScale)};
    // Read directly, since Material() is not const and would create one; no material yet means no
    // tint.
    const engine::Color tint = material ? material->color : engine::Color::White();
    // Alpha is not looked at. A tint left by FadeOut() keeps the pass active even at downScale 1
    // with no rounds.
    const bool white = tint.r >= 1 && tint.g >= 1 && tint.b >= 1;
    if (plan.width >= sourceWidth && plan.height >= sourceHeight && iteration <= 0 && white)
        return pass;
    pass.active = true;
    pass.width = plan.width;
    pass.height = plan.height;
    pass.rounds = std::max(0, iteration);
    pass.tint = tint;
    return pass;
}

void GaussianBlur::SetColor(engine::Color c) { Material()->color = c; }

void GaussianBlur::FadeIn() {
    downScale = 10;
    iteration = 1;
}

void GaussianBlur::FadeIn(Action complete) { FadeIn(colorDefault, std::move(complete), 10); }

void GaussianBlur::FadeIn(engine::Color color, Action complete, float blurValue) {
    if (IsFadingOut()) {
        // Copies: each completion clears its own field.
        engine::Tween c = colorSequence, d = donwScaleSequence, i = iterationSequance;
        // The iteration tween carries the caller's completion, so it is finished last, when tint
        // and shrink already have their end values.
        c.Complete();
        d.Complete();
        i.Complete();
        // That completion may have disabled the component, and PassFor gives an inactive pass
        // while it is disabled.
        SetEnabled(true);
    }
    engine::Tweens::ToColor([this] { return Material()->color; }, [this](engine::Color v) { SetColor(v); },
                            color, kFadeSeconds)
        .SetTarget(this);
    engine::Tweens::ToFloat([this] { return downScale; }, [this](float v) { downScale = v; }, blurValue,
                            kFadeSeconds)
        .SetTarget(this);
    engine::Tweens::ToInt([this] { return iteration; }, [this](int v) { iteration = v; }, 1, kFadeSeconds)
        .SetTarget(this)
        .OnComplete([complete = std::move(complete)] {
            if (complete)
                complete();
        });
}

void GaussianBlur::FadeInElastic(float k) {
    // At k 0.5 a default green of 0.82 becomes 0.91 and downScale 5. Zero has its own branch,
    // since 10 * 0 would be the downScale that switches processing off; the tint is then left as
    // it was.
    if (k != 0) {
        const engine::Color d = colorDefault;
        SetColor({1 - (1 - d.r) * k, 1 - (1 - d.g) * k, 1 - (1 - d.b) * k, 1});
        downScale = 10 * k;
        iteration = 1;
    } else {
        downScale = 1;
        iteration = 0;
    }
}

void GaussianBlur::FadeOut() {
    downScale = 1;
    iteration = 0;
}

void GaussianBlur::FadeOut(Action complete) {
    colorSequence = engine::Tweens::ToColor([this] { return Material()->color; },
                                            [this](engine::Color v) { SetColor(v); }, engine::Color::White(),
                                            kFadeSeconds)
                        .SetTarget(this);
    // Lets the completion tell its own tween from a later one; the pointer is compared, not
    // followed.
    const auto* colorCore = colorSequence.core();
    colorSequence.OnComplete([this, colorCore] { ClearIfHeld(colorSequence, colorCore); });

    donwScaleSequence = engine::Tweens::ToFloat([this] { return downScale; },
                                                [this](float v) { downScale = v; }, 1, kFadeSeconds)
                            .SetTarget(this);
    const auto* downScaleCore = donwScaleSequence.core();
    donwScaleSequence.OnComplete([this, downScaleCore] { ClearIfHeld(donwScaleSequence, downScaleCore); });

    iterationSequance =
        engine::Tweens::ToInt([this] { return iteration; }, [this](int v) { iteration = v; }, 0, kFadeSeconds)
            .SetTarget(this);
    const auto* iterationCore = iterationSequance.core();
    iterationSequance.OnComplete([this, iterationCore, complete = std::move(complete)] {
        // Emptied before complete runs, so a FadeIn called from there does not take this finished
        // tween for a running fade-out.
        ClearIfHeld(iterationSequance, iterationCore);
        if (complete)
            complete();
    });
}

void GaussianBlur::FadeOutElastic(Action complete) { FadeOut(std::move(complete)); }

// Unlike FadeOut(), this also whitens the tint, which PassFor needs before it can report nothing
// to draw.
void GaussianBlur::FadeOutNow() {
    SetColor(engine::Color::White());
    downScale = 1;
    iteration = 0;
}

bool GaussianBlur::IsFadingOut() const {
    return static_cast<bool>(colorSequence) || static_cast<bool>(donwScaleSequence) ||
           static_cast<bool>(iterationSequance);
}

} // namespace Marvolt::ImageEffect
