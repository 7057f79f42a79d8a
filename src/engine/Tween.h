#pragma once
// Handles to running tweens and sequences. A handle is cheap to copy and safe to use after
// its tween has ended: every call on an ended (killed or auto-killed) tween does nothing.
// Settings are chained: Tweens::Scale(t, {1, 1, 1}, 0.2f).SetEase(Ease::OutBounce).OnComplete(f).
// Tweens are made by the functions of Tweens.h and stepped once per frame by the engine.

#include "engine/TweenEase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AnimationCurve;
class Object;

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop runs backwards
    Incremental, // each loop continues from where the previous one ended
};

namespace detail {
class TweenCore;
class SequenceCore;
} // namespace detail

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not yet killed. A tween is killed when it completes (unless SetAutoKill(false)), when
    // Kill is called, when its target is destroyed, or when the engine stops.
    bool IsActive() const;
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or every loop when includeLoops (infinite loops give infinity); no delay.
    float Duration(bool includeLoops = true) const;
    // Time played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;

    // Settings. Those that shape time are taken while the tween has not started; a tween
    // inside a sequence is controlled by the sequence.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: the number of plays, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (goes on while the game's time scale is 0).
    Tween& SetUnscaledTime(bool unscaled = true);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The object the tween belongs to, for Tweens::Kill(target); a tween stops silently
    // once its target is destroyed. Shortcut tweens target what they move.
    Tween& SetTarget(Object* target);
    Tween& SetId(std::string id);
    // false: a completed tween stays active (and can be restarted) until killed.
    Tween& SetAutoKill(bool autoKill);

    // Callbacks (each replaces the one set before).
    Tween& OnStart(Callback cb);        // once, when the delay is over
    Tween& OnPlay(Callback cb);         // when Play resumes a paused tween
    Tween& OnPause(Callback cb);        // when Pause stops a playing tween
    Tween& OnUpdate(Callback cb);       // after every step that moved the tween
    Tween& OnStepComplete(Callback cb); // at the end of every loop
    Tween& OnComplete(Callback cb);     // once, at the end of the last loop

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (and through the delay again when includeDelay), then plays.
    void Restart(bool includeDelay = true);
    // Jumps to the end and runs the completion callbacks once; nothing for endless loops or
    // a tween that has already completed.
    void Complete();
    // Stops the tween; no callback runs (complete: Complete() first).
    void Kill(bool complete = false);
    // Moves to a time (without delay, loops included), applying the value.
    void Goto(float time, bool andPlay = false);

    const std::string& id() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return core_ == o.core_; }
    detail::TweenCore* core() const { return core_.get(); }
    const std::shared_ptr<detail::TweenCore>& shared() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks, played as one tween. A tween added to a
// sequence is played by it and no longer on its own.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween appended, joined or inserted last.
    Sequence& Join(const Tween& tween);
    // At the start; everything else moves later by its duration.
    Sequence& Prepend(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& PrependCallback(Callback cb);
    Sequence& InsertCallback(float atSeconds, Callback cb);

private:
    detail::SequenceCore* seq() const;
};

} // namespace engine
