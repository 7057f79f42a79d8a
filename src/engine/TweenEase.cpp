/*
 * Turns progress through a tween into the share of the change to apply, 0 at the start and 1 at
 * the end, with values outside that range on the way for the back and elastic families. The enum
 * overload settles both ends first and then picks a formula, handing the bounce family to three
 * helpers built on one falling bounce. The curve overload rescales time onto the span of the
 * curve's keys. Nothing is stored between calls, so a share depends on the arguments alone.
 */
#include "engine/TweenEase.h"

#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float PiF = 3.14159265358979323846f;
constexpr float HalfPi = PiF * 0.5f;
constexpr float TwoPi = PiF * 2.0f;

// Four parabolas of the same steepness, 7.5625 being 2.75 squared, so that the first reaches 1
// exactly at 1/2.75 of the time. Each later one is centred on its own low point and lifted by a
// constant. Halfway through, t becomes 0.5 - 0.5455 = -0.0455 and the result is 0.0156 + 0.75 =
// 0.7656.
float BounceOut(float t, float d) {
    if ((t /= d) < (1 / 2.75f))
        return 7.5625f * t * t;
    if (t < (2 / 2.75f)) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < (2.5f / 2.75f)) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
// The out bounce read backwards in time and flipped, so the small bounces come first.
float BounceIn(float t, float d) { return 1 - BounceOut(d - t, d); }
float BounceInOut(float t, float d) {
    // Each half runs a whole bounce at double speed and half height; the second is lifted by 0.5
    // to meet the first in the middle.
    if (t < d * 0.5f)
        return BounceIn(t * 2, d) * 0.5f;
    return BounceOut(t * 2 - d, d) * 0.5f + 0.5f;
}
} // namespace

const char* ToString(Ease ease) {
    switch (ease) {
    case Ease::Unset:
        return "Unset";
    case Ease::Linear:
        return "Linear";
    case Ease::InSine:
        return "InSine";
    case Ease::OutSine:
        return "OutSine";
    case Ease::InOutSine:
        return "InOutSine";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InQuart:
        return "InQuart";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuart:
        return "InOutQuart";
    case Ease::InQuint:
        return "InQuint";
    case Ease::OutQuint:
        return "OutQuint";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InCirc:
        return "InCirc";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::InOutCirc:
        return "InOutCirc";
    case Ease::InElastic:
        return "InElastic";
    case Ease::OutElastic:
        return "OutElastic";
    case Ease::InOutElastic:
        return "InOutElastic";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    case Ease::Curve:
        return "Curve";
    }
    // Reached only by a number cast to Ease that matches none of its values.
    return "?";
}

namespace easing {

// Both ends return exact values before any formula runs. This keeps a zero duration out of the
// divisions, and ValueCore::Apply compares with 1.0f to write its end value unrounded. InExpo's
// formula alone would give about 0.001 at time 0.
float Evaluate(Ease ease, float t, float d, float s, float period) {
    if (d <= 0 || t >= d)
        return 1;
    if (t <= 0)
        return 0;
    switch (ease) {
    // Neither has a formula of its own here: a Curve ease needs the other overload, which receives
    // the curve.
    case Ease::Unset:
    case Ease::Curve:
    case Ease::Linear:
        return t / d;
    case Ease::InSine:
        return -std::cos(t / d * HalfPi) + 1;
    case Ease::OutSine:
        return std::sin(t / d * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(PiF * t / d) - 1);
    case Ease::InQuad:
        t /= d;
        return t * t;
    case Ease::OutQuad:
        t /= d;
        return -t * (t - 2);
    case Ease::InOutQuad:
        // Dividing by half the duration makes t run from 0 to 2, with the halves meeting at 1. At
        // three quarters t is 1.5, then 0.5, giving -0.5 * (-0.75 - 1) = 0.875.
        t /= d * 0.5f;
        if (t < 1)
            return 0.5f * t * t;
        t -= 1;
        return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic:
        t /= d;
        return t * t * t;
    case Ease::OutCubic:
        t = t / d - 1;
        return t * t * t + 1;
    case Ease::InOutCubic:
        t /= d * 0.5f;
        if (t < 1)
            return 0.5f * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t + 2);
    case Ease::InQuart:
        t /= d;
        return t * t * t * t;
    case Ease::OutQuart:
        t = t / d - 1;
        return -(t * t * t * t - 1);
    case Ease::InOutQuart:
        t /= d * 0.5f;
        if (t < 1)
            return 0.5f * t * t * t * t;
        t -= 2;
        return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint:
        t /= d;
        return t * t * t * t * t;
    case Ease::OutQuint:
        t = t / d - 1;
        return t * t * t * t * t + 1;
    case Ease::InOutQuint:
        t /= d * 0.5f;
        if (t < 1)
            return 0.5f * t * t * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo:
        return std::pow(2.0f, 10 * (t / d - 1));
    case Ease::OutExpo:
        return -std::pow(2.0f, -10 * t / d) + 1;
    case Ease::InOutExpo:
        t /= d * 0.5f;
        if (t < 1)
            return 0.5f * std::pow(2.0f, 10 * (t - 1));
        t -= 1;
        return 0.5f * (-std::pow(2.0f, -10 * t) + 2);
    case Ease::InCirc:
        t /= d;
        return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc:
        t = t / d - 1;
        return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
        t /= d * 0.5f;
        if (t < 1)
            return -0.5f * (std::sqrt(1 - t * t) - 1);
        t -= 2;
        return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
        float a = s;
        float p = period;
        bool inOut = ease == Ease::InOutElastic;
        if (p == 0)
            p = d * (inOut ? 0.3f * 1.5f : 0.3f);
        float s0;
        // asin(1 / a) is defined only for an amplitude of at least 1, so smaller ones are raised
        // to 1. There asin gives a quarter turn, which is p / 4.
        if (a < 1) {
            a = 1;
            s0 = p / 4;
        } else {
            // This phase shift makes a * sin(s0 * TwoPi / p) equal 1, so the out form starts at -1
            // + 1 = 0 and the in form ends at 1, whatever the amplitude.
            s0 = p / TwoPi * std::asin(1 / a);
        }
        if (ease == Ease::InElastic) {
            t = t / d - 1;
            return -(a * std::pow(2.0f, 10 * t) * std::sin((t * d - s0) * TwoPi / p));
        }
        if (ease == Ease::OutElastic) {
            t /= d;
            return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s0) * TwoPi / p) + 1;
        }
        // t now runs from -1 to 1: the swing grows up to the middle and dies away after it.
        t = t / (d * 0.5f) - 1;
        if (t < 0)
            return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t * d - s0) * TwoPi / p));
        return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s0) * TwoPi / p) * 0.5f + 1;
    }
    case Ease::InBack:
        t /= d;
        // Negative while t is below s / (s + 1), which is the pull back before the move: about the
        // first 63% of the time with the default overshoot.
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
        t = t / d - 1;
        return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack:
        // Each half covers only half the change, so the overshoot is enlarged, from 1.70158 to
        // about 2.595 by default.
        s *= 1.525f;
        t /= d * 0.5f;
        if (t < 1)
            return 0.5f * (t * t * ((s + 1) * t - s));
        t -= 2;
        return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    case Ease::InBounce:
        return BounceIn(t, d);
    case Ease::OutBounce:
        return BounceOut(t, d);
    case Ease::InOutBounce:
        return BounceInOut(t, d);
    }
    return t / d;
}

float Evaluate(const AnimationCurve& curve, float time, float duration) {
    if (curve.length() == 0)
        return duration <= 0 ? 1.0f : time / duration;
    float share = duration <= 0 ? 1.0f : std::clamp(time / duration, 0.0f, 1.0f);
    // The share is spread from the first key's time to Duration(). With a first key at 1 and a
    // Duration() of 3, half the tween reads the curve at 2. The curve's value is returned
    // unclamped, so a curve may overshoot.
    return curve.Evaluate(curve.keys().front().time + share * (curve.Duration() - curve.keys().front().time));
}

} // namespace easing
} // namespace engine
