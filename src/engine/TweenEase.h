#pragma once
// Easing of tweens: how a tween's progress through its duration maps to the share of the
// change applied. The usual families in their in, out and in-out forms, plus designer curves.

namespace engine {

class AnimationCurve;

enum class Ease {
    Unset, // the tween takes the default ease when it is made
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Curve, // a designer curve set with SetEase(AnimationCurve)
};

const char* ToString(Ease ease);

namespace easing {
constexpr float DefaultOvershoot = 1.70158f;

// The eased share for `time` seconds into a tween of `duration` seconds. Back eases take
// `overshootOrAmplitude` as their overshoot; elastic eases as their amplitude, with `period`
// (0: the usual 0.3 of the duration, 0.45 for in-out).
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = DefaultOvershoot,
               float period = 0);
// A designer curve as an easing: the curve is read over its own time span.
float Evaluate(const AnimationCurve& curve, float time, float duration);
} // namespace easing

} // namespace engine
