#pragma once
// A designer curve: keys of (time, value) joined by cubic Hermite segments with the keys'
// in and out slopes, held flat before the first key and after the last. Used as a tween
// easing and by clip animations.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key (an infinite slope holds the previous value)
    float outTangent = 0; // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Zero slopes at both ends: an S-shaped ease from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Reads {"keys": [{"time", "value", "inTangent", "outTangent"} …]} or a bare array of keys;
    // a key may also be written as [time, value] or [time, value, in, out]. Nothing when malformed.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& json);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the last key (0 without keys).
    float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_; // sorted by time
};

} // namespace engine
