#pragma once
// The animator of a scene object: a small state machine whose states play clips, moved by
// named triggers. Its controller is data (assets/Animations/Controllers/<name>.json):
//
//   {"defaultState": "Hidden",
//    "states": {"Hidden": {"clip": "window_hidden"},
//               "Showing": {"clip": "window_show", "next": "Shown"},
//               "Shown": {"clip": "window_shown"}},
//    "transitions": [{"from": "Hidden", "trigger": "popup_on", "to": "Showing"},
//                    {"from": "Any", "trigger": "popup_off", "to": "Hiding"}]}
//
// A trigger that no transition of the current state takes stays set until one does (or
// ResetTrigger). A state with "next" goes there when its clip ends. The clips' named events
// reach the handlers registered here.

#include "engine/AnimationClip.h"
#include "engine/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    std::string clip; // may be empty: the state shows nothing
    std::string next; // where to go when the clip ends
    float speed = 1;
};

struct AnimatorTransition {
    std::string from; // a state or "Any"
    std::string trigger;
    std::string to;
};

struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::map<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    static std::optional<AnimatorController> FromJson(const std::string& name, const nlohmann::json& json,
                                                      std::string* error = nullptr);
};

class Animator : public Component {
public:
    using Handler = std::function<void()>;

    std::string controller; // the controller's asset name
    float speed = 1;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Goes to a state at once (false when there is no such state).
    bool Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    bool IsPlaying() const { return playback_.playing(); }
    float stateTime() const { return playback_.time(); }
    bool HasController() const { return controller_ != nullptr; }

    int AddEventHandler(const std::string& function, Handler handler) {
        return handlers_.Add(function, std::move(handler));
    }
    void RemoveEventHandler(int id) { handlers_.Remove(id); }
    // Called with a state's name when its clip ends.
    void SetStateEndHandler(std::function<void(const std::string& state)> handler) {
        stateEnd_ = std::move(handler);
    }

    void Awake() override;
    void Update() override;

private:
    bool EnsureController();
    void Enter(const std::string& state);
    void TakeTriggers();

    std::shared_ptr<const AnimatorController> controller_;
    std::string loadedName_;
    std::string state_;
    std::set<std::string> triggers_;
    ClipPlayback playback_;
    AnimationEventHandlers handlers_;
    std::function<void(const std::string&)> stateEnd_;
};

} // namespace engine
