/*
 * Plays tweens on a timeline: GotoTimeline turns a time into a loop and a position, has Apply
 * write the value, then fires the callbacks. A sequence is itself such a tween, whose Apply moves
 * its children along their own timelines, so sequences can nest. Tween and Sequence are handles
 * over a shared core: setters do nothing once the core is inactive, and playback calls are ignored
 * on a tween inside a sequence, which its parent drives. A sequence is built before it starts;
 * from then on it takes no more items.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {

namespace detail {

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7. Endless loops make
// infinity, except with a zero duration, which leaves just the delay.
double TweenCore::FullDuration() const {
    if (TotalLoops() < 0 && duration > 0)
        return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Fire(const SharedCallback& cb) {
    if (!cb)
        return;
    SharedCallback keep = cb; // the callback may replace itself
    // An exception is logged and goes no further, so the rest of the step still runs.
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Log::Error("Unknown exception in a tween callback");
    }
}

float TweenCore::Eased(double pos) const {
    if (ease == Ease::Curve && curve)
        return easing::Evaluate(*curve, static_cast<float>(pos), duration);
    return easing::Evaluate(ease, static_cast<float>(pos), duration, overshoot, period);
}

// Sets the state for a time t counted from the start of the delay, whether that lies ahead or
// behind. A callback or setter can end the tween, hence the checks of active along the way.
void TweenCore::GotoTimeline(double t, bool callbacks) {
    double full = FullDuration();
    t = std::clamp(t, 0.0, full);
    elapsed = t;
    callbacksNow = callbacks;
    if (t + TimeEpsilon < delay) {
        // Waiting out the delay (or sent back into it).
        if (started) {
            // Only a started tween has a value to put back. With completedLoops at 0 its steps are
            // counted afresh.
            Apply(0, 0);
            completedLoops = 0;
            complete = false;
        }
        return;
    }
    if (!started) {
        // Stays set through Restart and RewindChildren, so Startup runs once in a tween's life.
        started = true;
        Startup();
    }
    if (!startFired) {
        startFired = true;
        if (callbacks)
            Fire(onStart);
        if (!active)
            return;
    }
    int total = duration > 0 ? TotalLoops() : std::max(loops, 1);
    double local = std::max(0.0, t - delay);
    int loopIndex = 0;
    double pos = 0;
    bool reachedEnd = false;
    if (duration <= 0) {
        reachedEnd = true;
        loopIndex = total - 1;
        pos = 0;
    } else if (total >= 0 && local + TimeEpsilon >= static_cast<double>(duration) * total) {
        reachedEnd = true;
        loopIndex = total - 1;
        // The end needs its own case: by division, local 6 with duration 2 and 3 loops would be
        // position 0 of a fourth loop, and the value would jump back.
        pos = duration;
    } else {
        // With duration 2, local 2.5 is loop 1 at position 0.5, which a yoyo mirrors to 1.5. The
        // epsilon counts a time just short of a loop's end as the next loop, and the max below
        // then keeps pos from going negative.
        loopIndex = static_cast<int>(std::floor((local + TimeEpsilon) / duration));
        pos = std::max(0.0, local - static_cast<double>(loopIndex) * duration);
    }
    double applyPos = pos;
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1)
        applyPos = duration - pos;
    Apply(applyPos, loopIndex);
    if (!active)
        return;
    if (callbacks)
        Fire(onUpdate);
    int newCompleted = reachedEnd ? total : loopIndex;
    // A long step can pass several loops: going from 0 completed to 2 fires onStepComplete twice.
    // Moving back gives a negative count and fires none.
    int stepsDone = newCompleted - completedLoops;
    completedLoops = newCompleted;
    // onComplete needs the change to complete, so another call at the end does not fire it again.
    bool wasComplete = complete;
    complete = reachedEnd;
    if (!callbacks)
        return;
    for (int i = 0; i < stepsDone && active; ++i)
        Fire(onStepComplete);
    if (reachedEnd && !wasComplete && active)
        Fire(onComplete);
}

void PathCore::Apply(double pos, int loopIndex) {
    Vector3 offset{};
    // At or past the end the offset stays zero, so the setter gets startValue itself.
    if (pos < duration && !offsets.empty()) {
        double legStart = 0;
        Vector3 from{};
        for (size_t i = 0; i < offsets.size(); ++i) {
            double legEnd = legStart + legDurations[i];
            // The last leg takes whatever is left, in case rounding makes the legs add up to
            // slightly less than pos.
            if (pos < legEnd || i + 1 == offsets.size()) {
                float legPos = static_cast<float>(pos - legStart);
                float e = ease == Ease::Curve && curve
                              ? easing::Evaluate(*curve, legPos, legDurations[i])
                              : easing::Evaluate(ease, legPos, legDurations[i], overshoot, period);
                offset = from + (offsets[i] - from) * e;
                break;
            }
            from = offsets[i];
            legStart = legEnd;
        }
    }
    setter(startValue + offset);
}

void SequenceCore::Startup() {
    // Stable, so items at the same time keep their order in the list; a callback put in front by
    // PrependCallback relies on it.
    std::stable_sort(items.begin(), items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
}

// Going forward, items run in order of time, so of two tweens on one value the later writes last.
// Going back the order is reversed, and the earlier one has the last word.
void SequenceCore::ApplyRange(double from, double to) {
    if (to >= from) {
        for (size_t i = 0; i < items.size() && active; ++i) {
            SequenceItem& it = items[i];
            if (!it.tween) {
                if (!it.fired && it.at <= to + TimeEpsilon) {
                    // Set even when callbacks are off, so a callback that was jumped over does not
                    // run late on the next step.
                    it.fired = true;
                    if (callbacksNow)
                        Fire(it.callback);
                }
                continue;
            }
            TweenCore* child = it.tween.get();
            if (!child->active || child->TargetGone())
                continue;
            if (to + TimeEpsilon >= it.at) {
                double local = std::min(to - it.at, child->FullDurationInSequence());
                // Without this check a finished child would write its end value and fire onUpdate
                // again on each further step.
                if (!(child->complete && local >= child->elapsed))
                    child->GotoTimeline(std::max(0.0, local), callbacksNow);
            }
        }
    } else {
        for (size_t n = items.size(); n-- > 0 && active;) {
            SequenceItem& it = items[n];
            if (!it.tween) {
                // Passing back over a callback runs it again and readies it for the next forward
                // pass.
                if (it.fired && it.at > to + TimeEpsilon) {
                    it.fired = false;
                    if (callbacksNow)
                        Fire(it.callback);
                }
                continue;
            }
            TweenCore* child = it.tween.get();
            if (!child->active || child->TargetGone() || !child->started)
                continue;
            // Skips a child that lies after the range. One that begins after the new position is
            // clamped to its own time 0, and children move back without callbacks.
            if (from + TimeEpsilon >= it.at)
                child->GotoTimeline(std::clamp(to - it.at, 0.0, child->FullDurationInSequence()), false);
        }
    }
}

// Goes from last to first, so where children share a value the earliest one's start is what
// remains. The children's started flags stay set for the next pass.
void SequenceCore::RewindChildren() {
    for (size_t n = items.size(); n-- > 0;) {
        SequenceItem& it = items[n];
        it.fired = false;
        TweenCore* c = it.tween.get();
        if (!c || !c->started || c->TargetGone())
            continue;
        if (c->isSequence) {
            c->RewindChildren();
            auto* s = static_cast<SequenceCore*>(c);
            // Lies before every real position, so the next ApplyRange counts as a forward move.
            s->lastPos = -1;
            s->lastLoop = 0;
        } else {
            c->Apply(0, 0);
        }
        c->elapsed = 0;
        c->complete = false;
        c->completedLoops = 0;
    }
}

void SequenceCore::Apply(double pos, int loopIndex) {
    if (loopIndex != lastLoop) {
        if (loopType == LoopType::Yoyo) {
            // The loop being left is played to its end first, so items there are not missed: an
            // even loop ends at duration, an odd one at 0. With duration 2, a step from 1.9 in
            // loop 0 to 1.8 on the way back runs 1.9 to 2, then 2 to 1.8.
            ApplyRange(lastPos, (lastLoop % 2) == 0 ? duration : 0.0);
            lastPos = (lastLoop % 2) == 0 ? duration : 0.0;
        } else {
            ApplyRange(lastPos, duration);
            // The next pass starts from the front: with duration 2, a step from 1.9 to 0.1 runs
            // 1.9 to 2, rewinds, then runs forward from -1 to 0.1.
            RewindChildren();
            lastPos = -1;
        }
        lastLoop = loopIndex;
        if (!active)
            return;
    }
    ApplyRange(lastPos, pos);
    lastPos = pos;
}

bool SequenceCore::CanChange(const char* what) const {
    // Startup sorts the items once and ApplyRange walks them by index, so the list must not change
    // later, not even from a callback of the sequence itself.
    if (started) {
        Log::Warning(std::string("A sequence that has started cannot take more (") + what + ")");
        return false;
    }
    return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& child) {
    if (!child || !child->active) {
        Log::Warning("A sequence was given a tween that has ended");
        return false;
    }
    if (child.get() == this || child->parent) {
        Log::Warning("A tween can be in one sequence only");
        return false;
    }
    if (child->started) {
        Log::Warning("A tween that has started cannot join a sequence");
        return false;
    }
    if (child->loops < 0) {
        Log::Warning("Endless loops inside a sequence play once");
        // The places of later items and the sequence's own duration need a finite length.
        child->loops = 1;
    }
    child->parent = this;
    // A pause set earlier is dropped; from here on the outermost sequence decides whether the
    // child plays.
    child->playing = true;
    return true;
}

void SequenceCore::Shift(double by) {
    for (auto& it : items)
        it.at += by;
}

} // namespace detail

namespace {
template <class F> Tween& With(Tween& t, detail::TweenCore* c, F&& f) {
    if (c && c->active)
        f(*c);
    return t;
}
} // namespace

bool Tween::IsActive() const {
    if (!core_ || !core_->active)
        return false;
    // A tween inside a sequence that has ended counts as ended too, at any depth.
    for (auto* p = core_->parent; p; p = p->parent)
        if (!p->active)
            return false;
    return true;
}
bool Tween::IsPlaying() const {
    if (!IsActive() || core_->complete)
        return false;
    if (core_->parent) {
        // Only the outermost sequence can be paused or played, so its flags answer for everything
        // inside it.
        auto* root = core_->parent;
        while (root->parent)
            root = root->parent;
        return root->playing && !root->complete;
    }
    return core_->playing;
}
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration(bool includeLoops) const {
    if (!core_)
        return 0;
    if (!includeLoops)
        return core_->duration;
    if (core_->loops < 0)
        return std::numeric_limits<float>::infinity();
    return core_->duration * static_cast<float>(std::max(core_->loops, 1));
}
float Tween::Elapsed(bool includeLoops) const {
    if (!core_)
        return 0;
    // The delay is left out: delay 1, duration 2 and elapsed 5.5 give 4.5 with loops and 0.5
    // without.
    double e = std::max(0.0, core_->elapsed - core_->delay);
    if (!includeLoops && core_->duration > 0)
        e -= std::floor(e / core_->duration) * core_->duration;
    return static_cast<float>(e);
}
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
float Tween::Delay() const { return core_ ? core_->delay : 0; }
const std::string& Tween::id() const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string empty;
    return core_ ? core_->id : empty;
}

Tween& Tween::SetEase(Ease ease) {
    return With(*this, core(), [&](auto& c) {
        c.ease = ease == Ease::Unset ? Ease::OutQuad : ease;
        // Back to the defaults, so values from an earlier SetEase do not carry over to the new
        // ease.
        c.overshoot = easing::DefaultOvershoot;
        c.period = 0;
    });
}
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    return With(*this, core(), [&](auto& c) {
        c.ease = ease;
        c.overshoot = overshootOrAmplitude;
        c.period = period;
    });
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    return With(*this, core(), [&](auto& c) {
        c.ease = Ease::Curve;
        // The tween keeps its own copy, so the caller's curve need not outlive this call.
        c.curve = std::make_shared<AnimationCurve>(curve);
    });
}
Tween& Tween::SetDelay(float seconds) {
    return With(*this, core(), [&](auto& c) {
        // Ignored after the start: elapsed includes the delay, so a new one would shift the
        // position in mid-play.
        if (!c.started)
            c.delay = std::max(0.0f, seconds);
    });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    return With(*this, core(), [&](auto& c) {
        if (c.started)
            return;
        // 0 becomes 1 and any negative count becomes -1, for endless. Inside a sequence endless
        // becomes 1, as in Adopt.
        c.loops = loops < 0 ? -1 : std::max(loops, 1);
        c.loopType = type;
        if (c.parent && c.loops < 0)
            c.loops = 1;
    });
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
    return With(*this, core(), [&](auto& c) { c.unscaled = unscaled; });
}
Tween& Tween::SetRelative(bool relative) {
    return With(*this, core(), [&](auto& c) {
        if (!c.started)
            c.relative = relative;
    });
}
Tween& Tween::SetTarget(Object* target) {
    With(*this, core(), [&](auto& c) {
        c.targetKey = target;
        // Weak, so the tween does not keep its target alive. shared_from_this needs a target that
        // a shared_ptr already owns.
        c.target = target ? std::weak_ptr<Object>(target->shared_from_this()) : std::weak_ptr<Object>();
        detail::Retarget(core_);
    });
    return *this;
}
Tween& Tween::SetId(std::string id) {
    return With(*this, core(), [&](auto& c) { c.id = std::move(id); });
}
Tween& Tween::SetAutoKill(bool autoKill) {
    return With(*this, core(), [&](auto& c) { c.autoKill = autoKill; });
}
Tween& Tween::OnStart(Callback cb) {
    return With(*this, core(), [&](auto& c) { c.onStart = detail::Share(std::move(cb)); });
}
Tween& Tween::OnPlay(Callback cb) {
    return With(*this, core(), [&](auto& c) { c.onPlay = detail::Share(std::move(cb)); });
}
Tween& Tween::OnPause(Callback cb) {
    return With(*this, core(), [&](auto& c) { c.onPause = detail::Share(std::move(cb)); });
}
Tween& Tween::OnUpdate(Callback cb) {
    return With(*this, core(), [&](auto& c) { c.onUpdate = detail::Share(std::move(cb)); });
}
Tween& Tween::OnStepComplete(Callback cb) {
    return With(*this, core(), [&](auto& c) { c.onStepComplete = detail::Share(std::move(cb)); });
}
Tween& Tween::OnComplete(Callback cb) {
    return With(*this, core(), [&](auto& c) { c.onComplete = detail::Share(std::move(cb)); });
}

void Tween::Play() {
    if (!IsActive() || core_->parent || core_->playing)
        return;
    core_->playing = true;
    core_->Fire(core_->onPlay);
}

void Tween::Pause() {
    if (!IsActive() || core_->parent || !core_->playing)
        return;
    core_->playing = false;
    core_->Fire(core_->onPause);
}

void Tween::TogglePause() {
    if (IsActive() && core_->playing)
        Pause();
    else
        Play();
}

void Tween::Restart(bool includeDelay) {
    if (!IsActive() || core_->parent)
        return;
    auto keep = core_;
    if (keep->isSequence) {
        keep->RewindChildren();
        auto* s = static_cast<detail::SequenceCore*>(keep.get());
        s->lastPos = -1;
        s->lastLoop = 0;
    } else if (keep->started) {
        // A tween that has not started has written nothing yet, so there is nothing to put back.
        keep->Apply(0, 0);
    }
    keep->complete = false;
    keep->completedLoops = 0;
    // elapsed counts the delay as well, so beginning at delay skips the wait.
    keep->elapsed = includeDelay ? 0.0 : keep->delay;
    keep->playing = true;
}

void Tween::Complete() {
    // Endless loops are refused because there is no end to go to.
    if (!IsActive() || core_->parent || core_->complete || core_->TotalLoops() < 0)
        return;
    auto keep = core_;
    keep->GotoTimeline(keep->FullDuration(), true);
    // An onComplete callback that restarts the tween clears complete, and the tween then lives on.
    if (keep->complete && keep->autoKill)
        keep->Kill();
}

void Tween::Kill(bool complete) {
    if (!IsActive() || core_->parent)
        return;
    // On an endless tween Complete does nothing, so it is ended where it stands.
    if (complete)
        Complete();
    core_->Kill();
}

void Tween::Goto(float time, bool andPlay) {
    if (!IsActive() || core_->parent)
        return;
    auto keep = core_;
    // time is counted after the delay and limited to the full length by GotoTimeline. With
    // callbacks off, a jump to the end marks the tween complete without firing onComplete.
    keep->GotoTimeline(keep->delay + std::max(0.0f, time), false);
    keep->playing = andPlay;
}

detail::SequenceCore* Sequence::seq() const {
    if (!core_ || !core_->active || !core_->isSequence)
        return nullptr;
    return static_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    auto* s = seq();
    if (!s || !s->CanChange("Append") || !s->Adopt(tween.shared()))
        return *this;
    // Remembered so that a following Join starts together with this tween. Append of 2 seconds,
    // Join of 3, Append of 1 places them at 0, 0 and 3, for a duration of 4.
    s->lastInsert = s->duration;
    s->items.push_back({s->duration, tween.shared(), {}, false});
    s->duration = static_cast<float>(s->duration + tween.core()->FullDurationInSequence());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto* s = seq();
    if (!s || !s->CanChange("Join") || !s->Adopt(tween.shared()))
        return *this;
    s->items.push_back({s->lastInsert, tween.shared(), {}, false});
    s->duration = static_cast<float>(
        std::max<double>(s->duration, s->lastInsert + tween.core()->FullDurationInSequence()));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto* s = seq();
    if (!s || !s->CanChange("Prepend") || !s->Adopt(tween.shared()))
        return *this;
    double d = tween.core()->FullDurationInSequence();
    // What is already there moves back by the new tween's full length, its loops included, to make
    // room at 0.
    s->Shift(d);
    s->items.insert(s->items.begin(), {0, tween.shared(), {}, false});
    s->lastInsert = 0;
    s->duration = static_cast<float>(s->duration + d);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    auto* s = seq();
    if (!s || !s->CanChange("Insert") || !s->Adopt(tween.shared()))
        return *this;
    at = std::max(0.0f, at);
    // A Join after this starts at the inserted tween's time, not at the end of the sequence.
    s->lastInsert = at;
    s->items.push_back({at, tween.shared(), {}, false});
    s->duration =
        static_cast<float>(std::max<double>(s->duration, at + tween.core()->FullDurationInSequence()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* s = seq();
    if (!s || !s->CanChange("AppendInterval"))
        return *this;
    // lastInsert stays, so a Join after the interval still starts with the last tween placed, not
    // after the gap.
    s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* s = seq();
    if (!s || !s->CanChange("PrependInterval"))
        return *this;
    seconds = std::max(0.0f, seconds);
    s->Shift(seconds);
    // Moves along with the items, so Join still lines up with the same tween.
    s->lastInsert += seconds;
    s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    auto* s = seq();
    if (!s || !s->CanChange("AppendCallback"))
        return *this;
    // Takes no time: the callback sits at the current end, and the next Append starts at that same
    // moment.
    s->items.push_back({s->duration, nullptr, detail::Share(std::move(cb)), false});
    return *this;
}

Sequence& Sequence::PrependCallback(Callback cb) {
    auto* s = seq();
    if (!s || !s->CanChange("PrependCallback"))
        return *this;
    s->items.insert(s->items.begin(), {0, nullptr, detail::Share(std::move(cb)), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    auto* s = seq();
    if (!s || !s->CanChange("InsertCallback"))
        return *this;
    at = std::max(0.0f, at);
    s->items.push_back({at, nullptr, detail::Share(std::move(cb)), false});
    // Stretches the sequence to a callback placed past its end; playback stops at duration and
    // would not reach it otherwise.
    s->duration = std::max(s->duration, at);
    return *this;
}

} // namespace engine
