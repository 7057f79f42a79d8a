#pragma once
// Inside the tween layer: the state of one tween or sequence and how it moves to a time.
// Only Tween*.cpp include this; game code uses Tween.h and Tweens.h.

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

// A callback as the tween keeps it: shared, so firing one hands out the same callable
// without copying it, and a callback that replaces itself while it runs stays alive to its
// end. Null for none.
using SharedCallback = std::shared_ptr<const Tween::Callback>;
inline SharedCallback Share(Tween::Callback cb) {
    return cb ? std::make_shared<const Tween::Callback>(std::move(cb)) : nullptr;
}

// Times this close to a boundary count as on it, so frame deltas that sum to a duration
// with float rounding still reach it in the same frame.
constexpr double TimeEpsilon = 1e-5;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = easing::DefaultOvershoot;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    const Object* targetKey = nullptr;
    std::weak_ptr<Object> target;
    std::string id;
    SharedCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete;

    // State.
    bool active = true;  // not killed
    bool playing = true; // not paused
    bool started = false;
    bool startFired = false;
    bool complete = false;
    bool isSequence = false;
    TweenCore* parent = nullptr; // the sequence playing it
    double elapsed = 0;          // timeline time, delay included
    int completedLoops = 0;
    int64_t createdFrame = 0;
    bool callbacksNow = true;           // whether the move being applied runs callbacks
    bool registered = false;            // in the manager's list
    const Object* indexedKey = nullptr; // the target the manager finds it by

    bool TargetGone() const { return targetKey && (target.expired() || targetKey->IsDestroyed()); }
    int TotalLoops() const { return loops < 0 ? -1 : std::max(loops, 1); }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // The same inside a sequence, where endless loops count once.
    double FullDurationInSequence() const {
        return delay + static_cast<double>(duration) * std::max(loops, 1);
    }

    // Moves the timeline to t (clamped), applying the value; runs callbacks when asked.
    void GotoTimeline(double t, bool callbacks);
    void Kill() { active = false; }
    void Fire(const SharedCallback& cb);
    // The eased share at pos seconds into one loop.
    float Eased(double pos) const;

    // Takes the start values (once, when the delay is over).
    virtual void Startup() {}
    // Shows the tween pos seconds into loop number loopIndex (pos already mirrored for yoyo).
    virtual void Apply(double pos, int loopIndex) = 0;
    // Puts children back to their start (sequences, at a restart).
    virtual void RewindChildren() {}
};

// A tween that only waits; its completion is the point (delayed calls).
class WaitCore final : public TweenCore {
public:
    void Apply(double, int) override {}
};

template <class T> struct ValueMath;
template <> struct ValueMath<float> {
    static float Sub(float a, float b) { return a - b; }
    static float Add(float a, float b) { return a + b; }
    static float Mix(float start, float change, float e) { return start + change * e; }
    static float Times(float v, int n) { return v * static_cast<float>(n); }
};
template <> struct ValueMath<int> {
    static int Sub(int a, int b) { return a - b; }
    static int Add(int a, int b) { return a + b; }
    static int Mix(int start, int change, float e) {
        return start + static_cast<int>(std::lround(static_cast<double>(change) * e));
    }
    static int Times(int v, int n) { return v * n; }
};
template <> struct ValueMath<Vector2> {
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Mix(Vector2 s, Vector2 c, float e) { return s + c * e; }
    static Vector2 Times(Vector2 v, int n) { return v * static_cast<float>(n); }
};
template <> struct ValueMath<Vector3> {
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Mix(Vector3 s, Vector3 c, float e) { return s + c * e; }
    static Vector3 Times(Vector3 v, int n) { return v * static_cast<float>(n); }
};
template <> struct ValueMath<Color> {
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Mix(Color s, Color c, float e) {
        return {s.r + c.r * e, s.g + c.g * e, s.b + c.b * e, s.a + c.a * e};
    }
    static Color Times(Color v, int n) {
        float f = static_cast<float>(n);
        return {v.r * f, v.g * f, v.b * f, v.a * f};
    }
};

// A value moved from its start (read when the tween starts) to an end value.
template <class T> class ValueCore final : public TweenCore {
public:
    using M = ValueMath<T>;
    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue{};
    T change{};
    // Adjusts the end value once the start is known (the shortest way round for angles).
    std::function<T(T start, T end)> adjustEnd;

    void Startup() override {
        startValue = getter();
        if (relative)
            endValue = M::Add(startValue, endValue);
        if (adjustEnd)
            endValue = adjustEnd(startValue, endValue);
        change = M::Sub(endValue, startValue);
    }
    void Apply(double pos, int loopIndex) override {
        T v;
        float e = pos <= 0 ? 0.0f : Eased(pos);
        if (e == 1.0f)
            v = endValue; // exact, whatever the rounding of start + change
        else if (e == 0.0f)
            v = startValue;
        else
            v = M::Mix(startValue, change, e);
        if (loopType == LoopType::Incremental && loopIndex > 0)
            v = M::Add(v, M::Times(change, loopIndex));
        setter(v);
    }
};

// Offsets from the start value visited one after another (punches and shakes); each leg
// is eased on its own and the last offset is zero, so the value ends where it started.
class PathCore final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> offsets;
    std::vector<float> legDurations; // sum to the duration
    Vector3 startValue{};

    void Startup() override { startValue = getter(); }
    void Apply(double pos, int loopIndex) override;
};

struct SequenceItem {
    double at = 0;
    std::shared_ptr<TweenCore> tween; // null for a callback
    SharedCallback callback;
    bool fired = false;
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() {
        isSequence = true;
        ease = Ease::Linear;
    }
    ~SequenceCore() override {
        // Handles to children may outlive the sequence: they read as ended.
        for (auto& it : items)
            if (it.tween) {
                it.tween->parent = nullptr;
                it.tween->active = false;
            }
    }
    std::vector<SequenceItem> items;
    double lastInsert = 0;
    double lastPos = -1; // -1: nothing applied yet in this loop
    int lastLoop = 0;

    void Startup() override;
    void Apply(double pos, int loopIndex) override;
    void RewindChildren() override;
    // Runs the timeline from one position to another within a loop, in either direction.
    void ApplyRange(double from, double to);
    bool CanChange(const char* what) const;
    bool Adopt(const std::shared_ptr<TweenCore>& child);
    void Shift(double by);
};

// Registers a new tween with the manager (Tweens.cpp).
void Register(const std::shared_ptr<TweenCore>& core);
// Files a registered tween under its target again after SetTarget.
void Retarget(const std::shared_ptr<TweenCore>& core);

} // namespace engine::detail
