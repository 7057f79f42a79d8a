#pragma once
// A part of a scene object. Game behaviours derive from it and override the hooks they
// need; the engine calls them in the order: Awake, OnEnable, Start (before the first
// frame the component takes part in), then Update and LateUpdate every frame, OnDisable,
// OnDestroy. Objects created during a frame get Awake and OnEnable at once and Start at
// the beginning of the next frame.

#include "engine/Object.h"

#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false; // OnEnable ran without a matching OnDisable
    size_t updateSlot_ = static_cast<size_t>(-1);
};

} // namespace engine
