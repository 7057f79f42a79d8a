#pragma once
// Making and controlling tweens. Every tween is stepped once per frame by the engine, after
// Update, on the scaled frame time (or the unscaled one when asked); a tween made during a
// frame starts moving in the next frame, so its end comes `duration` seconds of frame time
// after the frame it was made in. Start values are read when a tween starts (after its
// delay), so chained tweens continue from where the previous one ended.

#include "engine/Math.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class SpriteRenderer;
class Transform;

enum class RotateMode {
    Fast,          // the shortest way to the end angle
    FastBeyond360, // the end angle as given, whole turns included
};

class Tweens {
public:
    // A value through a getter and a setter; the kind of value is the getter's (float, int
    // rounded at every step, Vector2, Vector3 or Color), whatever the end is written as.
    // The tween has no target unless SetTarget is used.
    template <class Getter, class Setter, class End>
    static Tween To(Getter getter, Setter setter, End end, float duration);
    static Tween ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                         float duration);
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    static Tween ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                           float duration);
    static Tween ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                           float duration);
    static Tween ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                         float duration);
    // Runs cb once after delay seconds (Complete runs it at once; Kill drops it).
    static Tween DelayedCall(float delay, Tween::Callback cb, bool unscaledTime = false);
    static Sequence NewSequence();

    // Transforms (targeting the transform). Move works on the world position, LocalMove on
    // the local one; the X/Y forms keep the other coordinates as they are at each step.
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    static Tween ScaleX(Transform* t, float end, float duration);
    static Tween ScaleY(Transform* t, float end, float duration);
    // The world angle about z.
    static Tween Rotate(Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, float endDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    // Turns the local angle by a number of degrees from where it is when the tween starts,
    // any number of whole turns included.
    static Tween RotateBy(Transform* t, float byDegrees, float duration);
    // Shakes the local scale around its start by `punch`, `vibrato` times a second, and back;
    // elasticity (0..1) is how far it swings past the start on the way back.
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Random shakes of the local position (or angle, or scale) that fade out and end at the
    // start; randomness is the spread of directions in degrees (0..180).
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strengthDegrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Sprites (targeting the renderer).
    static Tween ColorTo(SpriteRenderer* sprite, Color end, float duration);
    // The alpha only; red, green and blue stay as they are at each step.
    static Tween Fade(SpriteRenderer* sprite, float endAlpha, float duration);

    // Control by target or id, top-level tweens and sequences only; each returns how many it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int KillAll(bool complete = false);
    // Active top-level tweens and sequences, and those of them playing.
    static int ActiveCount();
    static int PlayingCount();

    // Room made up front (the game asks for 500 tweens and 125 sequences).
    static void SetCapacity(int tweens, int sequences);
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Engine side: one step of every tween (scaled and unscaled seconds) for the frame with
    // the given number; tweens made in that frame wait for the next one.
    static void Update(float deltaTime, float unscaledDeltaTime, int64_t frame);
    // Kills everything without callbacks and restores the defaults.
    static void Reset();
};

template <class Getter, class Setter, class End>
Tween Tweens::To(Getter getter, Setter setter, End end, float duration) {
    using V = std::decay_t<std::invoke_result_t<Getter&>>;
    if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
        return ToFloat([g = std::move(getter)]() mutable { return static_cast<float>(g()); },
                       [st = std::move(setter)](float v) mutable { st(static_cast<V>(v)); },
                       static_cast<float>(end), duration);
    else if constexpr (std::is_same_v<V, int>)
        return ToInt(std::move(getter), std::move(setter), static_cast<int>(end), duration);
    else if constexpr (std::is_same_v<V, Vector2>)
        return ToVector2(std::move(getter), std::move(setter), Vector2(end), duration);
    else if constexpr (std::is_same_v<V, Vector3>)
        return ToVector3(std::move(getter), std::move(setter), Vector3(end), duration);
    else if constexpr (std::is_same_v<V, Color>)
        return ToColor(std::move(getter), std::move(setter), Color(end), duration);
    else
        static_assert(std::is_same_v<V, float>,
                      "Tweens::To takes float, int, Vector2, Vector3 or Color values");
}

} // namespace engine
