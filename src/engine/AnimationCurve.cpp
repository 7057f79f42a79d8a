/*
 * Keeps keys in time order and blends between neighbours with cubic Hermite weights. The
 * constructor sorts and AddKey inserts in place, because Evaluate finds its segment by binary
 * search. Linear, EaseInOut and FromJson all build through that constructor.
 */
#include "engine/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Slopes equal to the chord make the cubic a straight line: (0, 0) to (2, 1) gives 0.5. Equal
    // times would divide by zero, so they get 0.
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with the same time as existing ones goes after them, matching the stable sort.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty())
        return 0;
    if (t <= keys_.front().time || keys_.size() == 1)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // The early returns leave t strictly between the first and last key, so this iterator is
    // neither begin nor end and the key before it exists.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0)
        return k1.value;
    // In the formula below, a zero weight times an infinite slope would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt below. For (0, 0)
    // to (2, 1) with slopes of 0.5, t = 1 gives 0.125 + 0.5 - 0.125 = 0.5.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json) {
    const nlohmann::json* keys = &json;
    if (json.is_object()) {
        auto it = json.find("keys");
        if (it == json.end())
            return std::nullopt;
        keys = &*it;
    }
    if (!keys->is_array())
        return std::nullopt;
    std::vector<Keyframe> out;
    for (const auto& k : *keys) {
        Keyframe key;
        if (k.is_array()) {
            if (k.size() < 2 || !k[0].is_number() || !k[1].is_number())
                return std::nullopt;
            key.time = k[0].get<float>();
            key.value = k[1].get<float>();
            // Slopes count only as a pair; with three items the third is ignored.
            if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
                key.inTangent = k[2].get<float>();
                key.outTangent = k[3].get<float>();
            }
        } else if (k.is_object()) {
            if (!k.contains("time") || !k.contains("value") || !k["time"].is_number() ||
                !k["value"].is_number())
                return std::nullopt;
            key.time = k["time"].get<float>();
            key.value = k["value"].get<float>();
            key.inTangent = k.value("inTangent", 0.0f);
            key.outTangent = k.value("outTangent", 0.0f);
        } else {
            return std::nullopt;
        }
        out.push_back(key);
    }
    return AnimationCurve(std::move(out));
}

} // namespace engine
