#pragma once
// Clip animations as data: a clip (assets/Animations/Clips/<name>.json) has a length, keys
// of properties of its object or of children by path, and named events at times. The
// playback below moves a clip on the frame clock, applies it and calls its events and end,
// so the same calls come after the same times in a window and headless.
//
//   {"length": 0.4, "loop": false,
//    "curves": [{"path": "", "property": "localScale", "ease": "OutBack",
//                "keys": [[0, [0, 0, 1]], [0.4, [1, 1, 1]]]},
//               {"path": "Box", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}],
//    "events": [{"time": 0.4, "function": "OnAnimationOpenComplete"}]}
//
// Properties: localPosition, localPosition.x/.y/.z, localScale, localScale.x/.y,
// localEulerZ, color (RGBA on the object's sprite), alpha, sprite (a sprite name, held),
// active (held). Keys are [time, value]; a curve is linear unless it names an ease or is
// "step".

#include "engine/TweenEase.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class ClipProperty {
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScale,
    LocalScaleX,
    LocalScaleY,
    LocalEulerZ,
    Color,
    Alpha,
    Sprite,
    Active,
};

struct ClipKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    std::string text; // sprite names
};

struct ClipCurve {
    std::string path; // "" for the animated object, else a child path "a/b"
    ClipProperty property = ClipProperty::LocalPosition;
    Ease ease = Ease::Linear;
    bool step = false;
    std::vector<ClipKey> keys;
};

struct ClipEvent {
    float time = 0;
    std::string function;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events; // by time

    // The clip of that name, read once; null (with one warning) when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& name);
    static std::optional<AnimationClip> FromJson(const std::string& name, const nlohmann::json& json,
                                                 std::string* error = nullptr);
    // Applies the clip at a time to the object and its children.
    void Sample(GameObject* root, float time) const;
};

// One clip moving on the frame clock. A clip started during a frame starts moving in the
// next one.
class ClipPlayback {
public:
    using EventFn = std::function<void(const std::string& function)>;

    void Start(std::shared_ptr<const AnimationClip> clip, GameObject* root, bool loop);
    void Stop() { playing_ = false; }
    // Moves on by dt (unless started this frame), applies the clip, raises events crossed,
    // and returns true in the step where a clip that does not loop reaches its end.
    bool Advance(float dt, GameObject* root, const EventFn& onEvent);

    bool playing() const { return playing_; }
    float time() const { return static_cast<float>(time_); }
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    bool loop() const { return loop_; }
    int loopsDone() const { return loops_; }

private:
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    int loops_ = 0;
    size_t nextEvent_ = 0;
    int64_t startedFrame_ = -1;
};

// Handlers of clip events by function name, as the animated object's components register them.
class AnimationEventHandlers {
public:
    using Handler = std::function<void()>;
    int Add(const std::string& function, Handler handler);
    void Remove(int id);
    // Calls every handler of the function (handlers may add or remove others meanwhile).
    void Raise(const std::string& function) const;

private:
    struct Named {
        int id;
        std::string function;
        Handler handler;
    };
    std::vector<Named> handlers_;
    int nextId_ = 1;
};

} // namespace engine
