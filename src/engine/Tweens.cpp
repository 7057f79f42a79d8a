/*
 * Makes tweens, keeps the running ones and steps them once per frame. Each factory builds a core
 * holding a getter, a setter and its timing, and Register puts it in one list and, if it has a
 * target, in an index by target. Update walks the list in creation order, moves each top-level
 * tween along its timeline and afterwards sweeps out those killed or taken by a sequence. Control
 * calls first collect the matching tweens on a shared stack and then act on them, since acting may
 * run callbacks that change the list or the index.
 */
#include "engine/Tweens.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Rendering.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using CorePtr = std::shared_ptr<detail::TweenCore>;

struct State {
    std::vector<CorePtr> tweens; // in the order they were made: the order they step in
    // The same tweens, those with a target, by target: control by target looks at the
    // target's own few.
    std::unordered_map<const Object*, std::vector<CorePtr>> byTarget;
    // Nested control calls each use the part above their own starting size and cut it back when
    // done.
    std::vector<CorePtr> acting; // the tweens a control call acts on, as a stack
    Ease defaultEase = Ease::OutQuad;
    // Depth of running Update calls. Tweens leave the list only when it is 0, so loops by index
    // and raw core pointers hold while callbacks run.
    int updating = 0;
};

State& S() {
    // Built on first use, so a tween made during static initialisation elsewhere still finds it
    // ready.
    static State s;
    return s;
}

void Index(const CorePtr& c) {
    if (!c->targetKey)
        return;
    S().byTarget[c->targetKey].push_back(c);
    // Remembers the key it was filed under, because targetKey may change before the entry is taken
    // out.
    c->indexedKey = c->targetKey;
}

// Removes by indexedKey, not targetKey. The caller must hold its own reference to the core:
// erasing drops the index's one, and the core is still written to afterwards.
void Unindex(detail::TweenCore* c) {
    if (!c->indexedKey)
        return;
    auto& index = S().byTarget;
    if (auto it = index.find(c->indexedKey); it != index.end()) {
        std::erase_if(it->second, [c](const CorePtr& p) { return p.get() == c; });
        // An emptied entry goes too, so the map does not collect keys of objects that no longer
        // have tweens.
        if (it->second.empty())
            index.erase(it);
    }
    c->indexedKey = nullptr;
}

// Neither killed nor played by a sequence: the manager steps and controls it.
bool TopLevel(const detail::TweenCore& c) { return c.active && !c.parent; }

// Builds a value tween without reading the start value; that happens in Startup, when the delay is
// over. A negative duration counts as 0.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                Object* target) {
    auto c = std::make_shared<detail::ValueCore<T>>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->endValue = end;
    c->duration = std::max(0.0f, duration);
    Tween t(c);
    // Set before Register, which then files the tween under its target once; Retarget ignores a
    // core that is not registered yet.
    if (target)
        t.SetTarget(target);
    detail::Register(c);
    return t;
}

// Brings an angle difference into -180 to 180, the shorter way round. 350 becomes -10 and -270
// becomes 90; fmod keeps the sign, so both sides need a check.
float WrapAngle(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.Magnitude();
    // The m > 0 test keeps a zero vector out of the division.
    if (m > max && m > 0)
        return v * (max / m);
    return v;
}

// Leg durations that grow towards the end (fade) or stay equal, summing to the duration.
std::vector<float> LegDurations(int legs, float duration, bool growing) {
    std::vector<float> d(legs);
    float sum = 0;
    for (int i = 0; i < legs; ++i) {
        // Growing legs take lengths in the ratio 1, 2, 3 and so on, then get scaled to fit. Four
        // legs over 1 second start as 0.25, 0.5, 0.75 and 1, sum to 2.5 and end as 0.1, 0.2, 0.3
        // and 0.4.
        d[i] = growing ? duration * (static_cast<float>(i + 1) / static_cast<float>(legs))
                       : duration / static_cast<float>(legs);
        sum += d[i];
    }
    // With a zero duration the sum is 0, and every leg stays 0 instead of dividing by it.
    float k = sum > 0 ? duration / sum : 0;
    for (auto& v : d)
        v *= k;
    return d;
}

// Both callers pass one leg duration for each offset, with a zero offset last, so the value comes
// back to its start.
Tween MakePath(Transform* t, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::vector<Vector3> offsets, std::vector<float> legs, float duration) {
    auto c = std::make_shared<detail::PathCore>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->offsets = std::move(offsets);
    c->legDurations = std::move(legs);
    c->duration = std::max(0.0f, duration);
    Tween tw(c);
    if (t)
        tw.SetTarget(t);
    detail::Register(c);
    return tw;
}

// Swings to and fro along direction with shrinking reach. For a length of 1, elasticity 0.5 and 5
// legs the offsets are 1, -0.4, 0.6, -0.2 and 0. Elasticity scales only the backward swings; at 0
// they stop at the start value.
Tween Punch(Transform* t, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            Vector3 direction, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float strength = direction.Magnitude();
    // vibrato is swings per second: 10 over 0.5 seconds gives 5 legs. At least two are needed, one
    // to move out and one to return.
    int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    float decay = strength / static_cast<float>(legs);
    std::vector<Vector3> offsets(legs);
    for (int i = 0; i < legs; ++i) {
        if (i < legs - 1) {
            if (i == 0)
                offsets[i] = direction;
            else if (i % 2 != 0)
                offsets[i] = -ClampMagnitude(direction, strength * elasticity);
            else
                offsets[i] = ClampMagnitude(direction, strength);
            strength -= decay;
        } else {
            offsets[i] = Vector3{};
        }
    }
    return MakePath(t, std::move(getter), std::move(setter), std::move(offsets),
                    LegDurations(legs, duration, true), duration);
}

// Jumps between random offsets on alternating sides of the start value. With fadeOut the reach
// shrinks by an equal step per leg while the legs get longer; without it both stay constant.
Tween Shake(Transform* t, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut, bool angleOnly) {
    // The float parameters turn literals such as 0 and 360 into floats before Random::Range
    // receives them.
    auto uniform = [](float a, float b) {
        return Random::Range(a, b);
    };
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float magnitude = angleOnly ? std::fabs(strength.z) : strength.Magnitude();
    int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    float decay = magnitude / static_cast<float>(legs);
    std::vector<Vector3> offsets(legs);
    float angle = uniform(0, 360);
    for (int i = 0; i < legs; ++i) {
        if (i < legs - 1) {
            // Turns half way round, give or take randomness. At 0 the shake stays on one line; at
            // 180 the next direction can be anything.
            if (i > 0)
                angle = angle - 180 + uniform(-randomness, randomness);
            float r = angle * Deg2Rad;
            if (angleOnly) {
                // Only the side is taken from the angle; the size is the full remaining magnitude.
                offsets[i] = {0, 0, std::cos(r) >= 0 ? magnitude : -magnitude};
            } else {
                Vector3 to{std::cos(r) * magnitude, std::sin(r) * magnitude, 0};
                // The magnitude is the length of the whole strength vector, so each axis is held
                // to its own limit: strength (3, 4, 0) has magnitude 5, yet x stays within 3.
                to.x = std::clamp(to.x, -std::fabs(strength.x), std::fabs(strength.x));
                to.y = std::clamp(to.y, -std::fabs(strength.y), std::fabs(strength.y));
                // Depth has no part in the angle, so it gets its own random share, scaled down by
                // how far the shake has faded.
                to.z = strength.z == 0 ? 0
                                       : (uniform(-1, 1) * std::fabs(strength.z) *
                                          (magnitude / std::max(1e-6f, strength.Magnitude())));
                offsets[i] = to;
            }
            if (fadeOut)
                magnitude -= decay;
        } else {
            offsets[i] = Vector3{};
        }
    }
    return MakePath(t, std::move(getter), std::move(setter), std::move(offsets),
                    LegDurations(legs, duration, fadeOut), duration);
}

} // namespace

// Overwrites the core's ease with the default, so an ease of its own must be set after this call.
// Sequences keep the Linear their constructor sets.
void detail::Register(const std::shared_ptr<TweenCore>& core) {
    auto& s = S();
    // Update skips a tween while its creation frame is not earlier than the frame being stepped,
    // so it first moves in a later frame.
    core->createdFrame = Time::frameCount();
    if (!core->isSequence)
        core->ease = s.defaultEase;
    core->registered = true;
    s.tweens.push_back(core);
    Index(core);
}

// Moves the index entry from the old target to the new one. A core not yet registered is left
// alone, as Register will file it.
void detail::Retarget(const std::shared_ptr<TweenCore>& core) {
    if (!core->registered || core->indexedKey == core->targetKey)
        return;
    Unindex(core.get());
    Index(core);
}

// The general forms have no target, so destroying an object does not end them and control by
// target misses them until SetTarget is called. Whatever the getter and setter refer to must
// outlive the tween.
Tween Tweens::ToFloat(std::function<float()> g, std::function<void(float)> st, float end, float d) {
    return MakeValue<float>(std::move(g), std::move(st), end, d, nullptr);
}
Tween Tweens::ToInt(std::function<int()> g, std::function<void(int)> st, int end, float d) {
    return MakeValue<int>(std::move(g), std::move(st), end, d, nullptr);
}
Tween Tweens::ToVector2(std::function<Vector2()> g, std::function<void(Vector2)> st, Vector2 end, float d) {
    return MakeValue<Vector2>(std::move(g), std::move(st), end, d, nullptr);
}
Tween Tweens::ToVector3(std::function<Vector3()> g, std::function<void(Vector3)> st, Vector3 end, float d) {
    return MakeValue<Vector3>(std::move(g), std::move(st), end, d, nullptr);
}
Tween Tweens::ToColor(std::function<Color()> g, std::function<void(Color)> st, Color end, float d) {
    return MakeValue<Color>(std::move(g), std::move(st), end, d, nullptr);
}

Tween Tweens::DelayedCall(float delay, Tween::Callback cb, bool unscaledTime) {
    auto c = std::make_shared<detail::WaitCore>();
    // The wait is the duration, not the delay field, so the callback runs as the completion of an
    // otherwise idle tween.
    c->duration = std::max(0.0f, delay);
    c->unscaled = unscaledTime;
    c->onComplete = detail::Share(std::move(cb));
    detail::Register(c);
    // Comes after Register, which would replace it with the default ease.
    c->ease = Ease::Linear;
    return Tween(c);
}

Sequence Tweens::NewSequence() {
    auto c = std::make_shared<detail::SequenceCore>();
    detail::Register(c);
    return Sequence(c);
}

// The getter and setter hold a plain pointer to the transform, which must not be null. It is also
// the target, so Update ends a top-level tween before stepping it once the transform is destroyed.
Tween Tweens::Move(Transform* t, Vector3 end, float d) {
    return MakeValue<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, d,
                              t);
}
Tween Tweens::MoveX(Transform* t, float end, float d) {
    return MakeValue<float>([t] { return t->position().x; },
                            [t](float v) {
                                // Reads the position afresh at every step and changes one axis, so
                                // a MoveY or other code can drive the remaining axes at the same
                                // time.
                                Vector3 p = t->position();
                                p.x = v;
                                t->SetPosition(p);
                            },
                            end, d, t);
}
Tween Tweens::MoveY(Transform* t, float end, float d) {
    return MakeValue<float>([t] { return t->position().y; },
                            [t](float v) {
                                Vector3 p = t->position();
                                p.y = v;
                                t->SetPosition(p);
                            },
                            end, d, t);
}
Tween Tweens::LocalMove(Transform* t, Vector3 end, float d) {
    return MakeValue<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                              end, d, t);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float d) {
    return MakeValue<float>([t] { return t->localPosition().x; },
                            [t](float v) {
                                // Fresh read here as well, in the parent's space, so the other
                                // local axes keep what others write to them.
                                Vector3 p = t->localPosition();
                                p.x = v;
                                t->SetLocalPosition(p);
                            },
                            end, d, t);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float d) {
    return MakeValue<float>([t] { return t->localPosition().y; },
                            [t](float v) {
                                Vector3 p = t->localPosition();
                                p.y = v;
                                t->SetLocalPosition(p);
                            },
                            end, d, t);
}
Tween Tweens::Scale(Transform* t, Vector3 end, float d) {
    return MakeValue<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
                              d, t);
}
// Sets z along with x and y.
Tween Tweens::Scale(Transform* t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }
Tween Tweens::ScaleX(Transform* t, float end, float d) {
    return MakeValue<float>([t] { return t->localScale().x; },
                            [t](float v) {
                                // Only x is replaced, so a ScaleY can run beside this one.
                                Vector3 s = t->localScale();
                                s.x = v;
                                t->SetLocalScale(s);
                            },
                            end, d, t);
}
Tween Tweens::ScaleY(Transform* t, float end, float d) {
    return MakeValue<float>([t] { return t->localScale().y; },
                            [t](float v) {
                                Vector3 s = t->localScale();
                                s.y = v;
                                t->SetLocalScale(s);
                            },
                            end, d, t);
}

Tween Tweens::Rotate(Transform* t, float end, float d, RotateMode mode) {
    Tween tw = MakeValue<float>([t] { return t->eulerZ(); }, [t](float v) { t->SetEulerZ(v); }, end, d, t);
    // Setting this after MakeValue is in time, since Startup runs only when the tween is stepped.
    // From 350 to 10 the difference -340 wraps to 20, so the end becomes 370 and the turn is 20
    // degrees forward. Other modes use the plain difference. The cast holds because
    // MakeValue<float> made the core.
    if (mode == RotateMode::Fast)
        static_cast<detail::ValueCore<float>*>(tw.core())->adjustEnd = [](float s, float e) {
            return s + WrapAngle(e - s);
        };
    return tw;
}
Tween Tweens::LocalRotate(Transform* t, float end, float d, RotateMode mode) {
    Tween tw =
        MakeValue<float>([t] { return t->localEulerZ(); }, [t](float v) { t->SetLocalEulerZ(v); }, end, d, t);
    // The same shortest turn as in Rotate, on the local angle.
    if (mode == RotateMode::Fast)
        static_cast<detail::ValueCore<float>*>(tw.core())->adjustEnd = [](float s, float e) {
            return s + WrapAngle(e - s);
        };
    return tw;
}
// The angle is an offset from the start and is not wrapped, so 720 makes two full turns.
Tween Tweens::RotateBy(Transform* t, float by, float d) {
    Tween tw =
        MakeValue<float>([t] { return t->localEulerZ(); }, [t](float v) { t->SetLocalEulerZ(v); }, by, d, t);
    tw.SetRelative(true);
    return tw;
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, d, vibrato,
        elasticity);
}
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, punch, d, vibrato,
        elasticity);
}
// The angle travels as the z of a vector so that it can share the vector path; x and y stay 0.
Tween Tweens::PunchRotation(Transform* t, float punch, float d, int vibrato, float elasticity) {
    return Punch(
        t,
        [t] {
            return Vector3{0, 0, t->localEulerZ()};
        },
        [t](Vector3 v) { t->SetLocalEulerZ(v.z); }, Vector3{0, 0, punch}, d, vibrato, elasticity);
}
Tween Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, strength, d,
        vibrato, randomness, fadeOut, false);
}
// Passes angleOnly, so each leg swings to plus or minus the remaining strength around z.
Tween Tweens::ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(
        t,
        [t] {
            return Vector3{0, 0, t->localEulerZ()};
        },
        [t](Vector3 v) { t->SetLocalEulerZ(v.z); }, Vector3{0, 0, strength}, d, vibrato, randomness, fadeOut,
        true);
}
Tween Tweens::ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, strength, d, vibrato,
        randomness, fadeOut, false);
}

Tween Tweens::ColorTo(SpriteRenderer* sprite, Color end, float d) {
    return MakeValue<Color>([sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, end,
                            d, sprite);
}
// Writes alpha alone and leaves the other channels free. ColorTo writes alpha too, so when both
// step in a frame the one made later wins.
Tween Tweens::Fade(SpriteRenderer* sprite, float alpha, float d) {
    return MakeValue<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; },
                            alpha, d, sprite);
}

namespace {
// The tweens act works on, held on the stack `acting` while it runs (acting may run
// callbacks that make, kill or control tweens).
template <class Act> int ActOn(size_t from, Act act) {
    auto& s = S();
    // Fixed before acting, so entries that nested calls push above it are not taken for this
    // call's own.
    size_t to = s.acting.size();
    int n = 0;
    for (size_t i = from; i < to; ++i) {
        // A copy, not a reference: a nested call may grow the stack and move its elements, and the
        // copy keeps the core alive through its callbacks.
        CorePtr c = s.acting[i];
        ++n;
        act(c);
    }
    s.acting.resize(from);
    return n;
}

// Matches are gathered before anything is done to them, so act is free to add tweens to the list
// being searched.
template <class Match, class Act> int ForEachTopLevel(Match match, Act act) {
    auto& s = S();
    size_t from = s.acting.size();
    for (auto& c : s.tweens)
        if (TopLevel(*c) && match(*c))
            s.acting.push_back(c);
    return ActOn(from, act);
}

// Drops the target's killed tweens (and those a sequence took) from its index at once.
void ForgetEnded(const Object* target) {
    auto& index = S().byTarget;
    // Looked up anew, because callbacks run since the caller's search may have changed the map.
    auto it = index.find(target);
    if (it == index.end())
        return;
    std::erase_if(it->second, [](const CorePtr& c) {
        if (TopLevel(*c))
            return false;
        // The tween may stay in the main list until the next sweep; with the key cleared, Unindex
        // then has nothing to do for it.
        c->indexedKey = nullptr;
        return true;
    });
    if (it->second.empty())
        index.erase(it);
}

// The same for the tweens of one target, through the index.
template <class Match, class Act> int ForEachOfTarget(const Object* target, Match match, Act act) {
    auto& s = S();
    // A null target matches nothing and gives 0, not the tweens without a target.
    auto it = target ? s.byTarget.find(target) : s.byTarget.end();
    if (it == s.byTarget.end())
        return 0;
    size_t from = s.acting.size();
    for (auto& c : it->second)
        if (TopLevel(*c) && c->targetKey == target && match(*c))
            s.acting.push_back(c);
    int n = ActOn(from, act);
    ForgetEnded(target);
    return n;
}
} // namespace

int Tweens::Kill(const Object* target, bool complete) {
    return ForEachOfTarget(
        target, [](auto&) { return true; }, [&](auto& c) { Tween(c).Kill(complete); });
}
// Ids have no index, so this looks through the whole list, unlike control by target.
int Tweens::Kill(const std::string& id, bool complete) {
    return ForEachTopLevel([&](auto& c) { return c.id == id; }, [&](auto& c) { Tween(c).Kill(complete); });
}
int Tweens::Complete(const Object* target) {
    return ForEachOfTarget(
        target, [](auto& c) { return !c.complete; }, [](auto& c) { Tween(c).Complete(); });
}
// Tweens already paused are neither touched nor counted.
int Tweens::Pause(const Object* target) {
    return ForEachOfTarget(
        target, [](auto& c) { return c.playing; }, [](auto& c) { Tween(c).Pause(); });
}
int Tweens::Play(const Object* target) {
    return ForEachOfTarget(
        target, [](auto& c) { return !c.playing; }, [](auto& c) { Tween(c).Play(); });
}
// Paused tweens, and completed ones kept by SetAutoKill(false), do not count here, though Kill
// still finds them.
bool Tweens::IsTweening(const Object* target) {
    auto& s = S();
    auto it = target ? s.byTarget.find(target) : s.byTarget.end();
    if (it == s.byTarget.end())
        return false;
    for (auto& c : it->second)
        if (TopLevel(*c) && c->targetKey == target && c->playing && !c->complete)
            return true;
    return false;
}
int Tweens::KillAll(bool complete) {
    return ForEachTopLevel([](auto&) { return true; }, [&](auto& c) { Tween(c).Kill(complete); });
}
// Includes paused and completed tweens that are not killed. A sequence counts as one, without its
// children, and killed tweens awaiting the sweep are left out.
int Tweens::ActiveCount() {
    int n = 0;
    for (auto& c : S().tweens)
        if (c->active && !c->parent)
            ++n;
    return n;
}
int Tweens::PlayingCount() {
    int n = 0;
    for (auto& c : S().tweens)
        if (c->active && !c->parent && c->playing && !c->complete)
            ++n;
    return n;
}

// Only reserves room, and sets no limit. Tweens and sequences share one list, so the two numbers
// are added, negative ones counting as 0.
void Tweens::SetCapacity(int tweens, int sequences) {
    S().tweens.reserve(static_cast<size_t>(std::max(0, tweens) + std::max(0, sequences)));
}
Ease Tweens::DefaultEase() { return S().defaultEase; }
// Affects tweens registered from now on; existing ones keep their ease.
void Tweens::SetDefaultEase(Ease ease) { S().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

void Tweens::Update(float dt, float udt, int64_t frame) {
    auto& s = S();
    ++s.updating;
    // By index, with the size read each time, because callbacks may add tweens and so move the
    // list's storage.
    for (size_t i = 0; i < s.tweens.size(); ++i) {
        detail::TweenCore* c = s.tweens[i].get();
        if (!c->active || c->parent || c->createdFrame >= frame)
            continue;
        // Tested before the step, so the getter and setter are not called on a destroyed target.
        // The tween ends without callbacks.
        if (c->TargetGone()) {
            c->Kill();
            continue;
        }
        if (!c->playing || c->complete)
            continue;
        // elapsed includes the delay, so this one step carries the tween through its delay, loops
        // and completion.
        c->GotoTimeline(c->elapsed + (c->unscaled ? udt : dt), true);
        // Read after the callbacks have run, so a tween restarted by its own callback is not
        // killed.
        if (c->complete && c->autoKill)
            c->Kill();
    }
    // Only the outermost Update sweeps. A tween taken by a sequence leaves the list as well, kept
    // alive by the sequence's item.
    if (--s.updating == 0)
        std::erase_if(s.tweens, [](const auto& c) {
            if (TopLevel(*c))
                return false;
            Unindex(c.get());
            return true;
        });
}

// Kills everything without running callbacks. Called from a callback during Update, it only marks
// the tweens, and the sweep at the end of that Update removes them.
void Tweens::Reset() {
    auto& s = S();
    for (auto& c : s.tweens)
        c->Kill();
    if (s.updating == 0) {
        // Handles may keep cores alive after the list is cleared, so none may still claim a place
        // in the index.
        for (auto& c : s.tweens)
            c->indexedKey = nullptr;
        s.byTarget.clear();
        s.tweens.clear();
    }
    s.defaultEase = Ease::OutQuad;
}

} // namespace engine
