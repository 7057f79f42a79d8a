/*
 * Runs a state machine over animation clips: a controller read from JSON gives the states, and a
 * trigger or the end of a clip leads from one to another. Triggers wait until a transition out of
 * the current state uses them or they are reset. State changes go through Enter, which starts the
 * state's clip and then looks at the waiting triggers again.
 */
#include "engine/AnimationAnimator.h"

#include "engine/GameObject.h"
#include "engine/JsonAssetCache.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<AnimatorController> AnimatorController::FromJson(const std::string& name,
                                                               const nlohmann::json& j, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<AnimatorController> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!j.is_object() || !j.contains("states") || !j["states"].is_object())
        return fail("no states");
    AnimatorController c;
    c.name = name;
    for (auto& [stateName, s] : j["states"].items()) {
        AnimatorState st;
        st.name = stateName;
        st.clip = s.value("clip", std::string());
        st.next = s.value("next", std::string());
        st.speed = s.value("speed", 1.0f);
        c.states[stateName] = st;
    }
    c.defaultState = j.value("defaultState", c.states.begin()->first);
    if (!c.states.count(c.defaultState))
        return fail("the default state " + c.defaultState + " is not a state");
    // Checked after the states are all read, since a state may go on to one listed later.
    for (auto& [n, st] : c.states)
        if (!st.next.empty() && !c.states.count(st.next))
            return fail("state " + n + " goes on to " + st.next + ", which is not a state");
    if (j.contains("transitions")) {
        for (auto& t : j["transitions"]) {
            AnimatorTransition tr{t.value("from", std::string("Any")), t.value("trigger", std::string()),
                                  t.value("to", std::string())};
            if (tr.trigger.empty() || !c.states.count(tr.to) ||
                (tr.from != "Any" && !c.states.count(tr.from)))
                return fail("a transition on '" + tr.trigger + "' names a missing state");
            c.transitions.push_back(tr);
        }
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    return JsonAssetCache<AnimatorController>::Load("Animations/Controllers", "animator controller", name,
                                                    &AnimatorController::FromJson);
}

bool Animator::EnsureController() {
    if (controller_ && loadedName_ == controller)
        return true;
    // With the name emptied, a controller loaded earlier stays but no longer advances, as Update
    // stops on false.
    if (controller.empty())
        return false;
    loadedName_ = controller;
    controller_ = AnimatorController::Load(controller);
    if (controller_)
        Enter(controller_->defaultState);
    return controller_ != nullptr;
}

void Animator::Awake() { EnsureController(); }

void Animator::Enter(const std::string& state) {
    auto it = controller_->states.find(state);
    if (it == controller_->states.end())
        return;
    state_ = state;
    std::shared_ptr<const AnimationClip> clip;
    if (!it->second.clip.empty())
        clip = AnimationClip::Load(it->second.clip);
    if (clip)
        playback_.Start(clip, gameObject(), clip->loop);
    else
        playback_ = ClipPlayback{};
    // A trigger set earlier can leave the new state at once; each such move uses up a trigger, so
    // the recursion ends.
    TakeTriggers();
}

void Animator::TakeTriggers() {
    if (!controller_ || triggers_.empty())
        return;
    // The first match in the controller's order wins, so an "Any" transition listed early goes
    // before a later one for the current state.
    for (const auto& t : controller_->transitions) {
        if ((t.from == "Any" || t.from == state_) && triggers_.count(t.trigger)) {
            // Erased before Enter, which comes back here and would otherwise take the same trigger
            // again, endlessly for an "Any" transition.
            triggers_.erase(t.trigger);
            Enter(t.to);
            return;
        }
    }
}

void Animator::SetTrigger(const std::string& trigger) {
    // Stored before the controller is ensured, so a trigger that causes the load can already act
    // on the default state.
    triggers_.insert(trigger);
    if (EnsureController())
        TakeTriggers();
}

void Animator::ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }

bool Animator::Play(const std::string& state) {
    if (!EnsureController() || !controller_->states.count(state))
        return false;
    // A waiting trigger may move on from the state within this call, and the result is still true.
    Enter(state);
    return true;
}

void Animator::Update() {
    if (!EnsureController())
        return;
    auto st = controller_->states.find(state_);
    float stateSpeed = st != controller_->states.end() ? st->second.speed : 1.0f;
    // Event handlers run inside Advance and may change the state, so the name is kept to notice
    // that. The two speeds multiply: 2 here and 0.5 on the state give normal pace.
    std::string was = state_;
    if (playback_.Advance(Time::deltaTime() * speed * stateSpeed, gameObject(),
                          [this](const std::string& fn) { handlers_.Raise(fn); })) {
        if (state_ != was)
            return;
        if (stateEnd_)
            stateEnd_(was);
        // A state chosen by the end callback wins over the follow-up state; with no follow-up the
        // animator stays where it is.
        if (state_ == was && st != controller_->states.end() && !st->second.next.empty())
            Enter(st->second.next);
    }
}

} // namespace engine
