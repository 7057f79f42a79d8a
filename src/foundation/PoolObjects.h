#pragma once
// The object pool: board effects, list rows, views and similar scene objects go back here
// instead of being destroyed and are taken again later. `PoolObjects` is both the designer
// asset "PoolObjects" (the templates the game pools, plus the window, popup and comics
// templates the screen managers take from it) and the pool itself: a first-in first-out
// queue of idle components per component class. Idle objects wait under the scene object
// "Pool" at (1000, 1000, 0), outside every camera. Main thread only.
//
// Templates are scene objects built by code registered under a name; the asset lists them
// by that name. They wait, inactive, under "PoolTemplates".

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "foundation/IPoolable.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Marvolt {

namespace detail {
struct PoolIdle {
    engine::Ref<engine::Component> object;
    uint64_t id; // the object's instance id, kept to tell it apart from a later object
};
using PoolQueue = std::deque<PoolIdle>;
} // namespace detail

// One entry of the asset: a template and whether one copy of it is made at start.
struct ItemPool {
    // Above zero: one copy is made by Init (it is not a number of copies).
    int count = 0;
    std::string name;                       // the template's registered name
    engine::Ref<engine::GameObject> prefab; // null when the entry is missing
};

class PoolObjects {
public:
    static constexpr const char* AssetName = "PoolObjects";
    // Builds a template object under the given parent and returns it.
    using TemplateBuilder = std::function<engine::GameObject*(engine::Transform* parent)>;

    std::vector<ItemPool> objects;
    std::vector<engine::Ref<engine::GameObject>> WindowList;
    std::vector<engine::Ref<engine::GameObject>> PopupList;
    engine::Ref<engine::GameObject> NewComics;

    // Templates are code: a registration lasts for the process (a later one replaces it).
    static void RegisterTemplate(const std::string& name, TemplateBuilder build);
    static bool IsTemplateRegistered(const std::string& name);
    // The template registered under the name, built at its first request and kept, inactive,
    // under "PoolTemplates" for copies to be made of; null (with a warning) when none is
    // registered.
    static engine::GameObject* LoadTemplate(const std::string& name);

    // The asset, loaded from "PoolObjects" at first use; an empty one when there is none.
    static PoolObjects& Instance();
    // Replaces the loaded asset (a test's own list).
    static void SetInstance(std::unique_ptr<PoolObjects> asset);
    // An asset from its JSON form: {"objects": [{"template": name, "count": n}, ...],
    // "WindowList": [names], "PopupList": [names], "NewComics": name}.
    static std::unique_ptr<PoolObjects> FromJson(const nlohmann::json& json);

    // Fills the pool with one copy of every entry whose count is above zero, then calls complete.
    void Init(const std::function<void()>& complete);

    static engine::GameObject* poolGameObject();
    static engine::Transform* poolTransform();

    // An idle T (the oldest one that may be used), else a new copy of the first template whose
    // root carries a component of exactly class T; null (with a warning) when none does.
    template <class T> static T* Get();
    // Parent to parentTransform, keeping the world position.
    template <class T> static T* Get(engine::Transform* parentTransform);
    // Parent without keeping the world position, then set the local position.
    template <class T> static T* Get(engine::Transform* parentTransform, engine::Vector3 localPosition);
    // Parent keeping the world position, then set the world position (the flag has no effect).
    template <class T> static T* Get(engine::Transform* parent, engine::Vector3 position, bool iss);
    // Parent without keeping the world position, then set local position and local scale.
    template <class T>
    static T* Get(engine::Transform* parentTransform, engine::Vector3 localPosition,
                  engine::Vector3 localScale);
    // Set the world position; the parent does not change.
    template <class T> static T* Get(engine::Vector3 position);

    // Returns the object to the pool: under "Pool" at local position zero and scale one,
    // reset by its OnReturnToPool. An object that is already idle is left alone.
    template <class T> static void Release(T* poolableObject);
    // Returns the poolable component of a scene object (one without any is left alone);
    // the scale is not reset.
    static void Release(engine::GameObject* go);
    // Takes count objects of T and returns them all.
    template <class T> static void Preload(int count);

    // Idle objects of exactly class T waiting in the pool (usable or not).
    template <class T> static int IdleCount() { return IdleCount(typeid(T)); }
    static int IdleCount(const std::type_info& type);

private:
    using Idle = detail::PoolIdle;
    using Queue = detail::PoolQueue;

    static Queue& QueueOf(const std::type_info& type);
    static bool IsIdle(const Queue& queue, const engine::Component* component);
    static engine::Component* TakeIdle(const std::type_info& type);
    static engine::Component* MakeCopy(const std::type_info& type);
    static void Enqueue(engine::Component* component);
    static std::string TypeName(const std::type_info& type);

    template <class T> static void CheckPoolable() {
        static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPoolable, T>,
                      "pooled objects are components that implement IPoolable");
    }
};

template <class T> T* PoolObjects::Get() {
    CheckPoolable<T>();
    if (engine::Component* idle = TakeIdle(typeid(T)))
        return static_cast<T*>(idle);
    if (engine::Component* copy = MakeCopy(typeid(T)))
        return static_cast<T*>(copy);
    engine::Log::Warning("Prefab list not exist " + TypeName(typeid(T)));
    return nullptr;
}

template <class T> T* PoolObjects::Get(engine::Transform* parentTransform) {
    T* t = Get<T>();
    if (t)
        t->transform()->SetParent(parentTransform, true);
    return t;
}

template <class T> T* PoolObjects::Get(engine::Transform* parentTransform, engine::Vector3 localPosition) {
    T* t = Get<T>();
    if (t) {
        t->transform()->SetParent(parentTransform, false);
        t->transform()->SetLocalPosition(localPosition);
    }
    return t;
}

template <class T> T* PoolObjects::Get(engine::Transform* parent, engine::Vector3 position, bool) {
    T* t = Get<T>();
    if (t) {
        t->transform()->SetParent(parent, true);
        t->transform()->SetPosition(position);
    }
    return t;
}

template <class T>
T* PoolObjects::Get(engine::Transform* parentTransform, engine::Vector3 localPosition,
                    engine::Vector3 localScale) {
    T* t = Get<T>();
    if (t) {
        t->transform()->SetParent(parentTransform, false);
        t->transform()->SetLocalPosition(localPosition);
        t->transform()->SetLocalScale(localScale);
    }
    return t;
}

template <class T> T* PoolObjects::Get(engine::Vector3 position) {
    T* t = Get<T>();
    if (t)
        t->transform()->SetPosition(position);
    return t;
}

template <class T> void PoolObjects::Release(T* poolableObject) {
    CheckPoolable<T>();
    if (!poolableObject || poolableObject->IsDestroyPending()) {
        engine::Log::Warning("Released object is missing");
        return;
    }
    engine::Component* component = poolableObject;
    if (IsIdle(QueueOf(typeid(*component)), component)) {
        engine::Log::Warning("Object is already in the pool: " + TypeName(typeid(*component)));
        return;
    }
    engine::Transform* pool = poolTransform();
    engine::Transform* t = component->transform();
    t->SetParent(pool, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    Enqueue(component);
    static_cast<IPoolable*>(poolableObject)->OnReturnToPool();
    if (!component->IsDestroyPending()) {
        t->SetParent(pool, true);
        t->SetLocalPosition({0, 0, 0});
    }
}

template <class T> void PoolObjects::Preload(int count) {
    std::vector<T*> taken;
    for (int i = 0; i < count; ++i)
        if (T* t = Get<T>(poolTransform()))
            taken.push_back(t);
    for (T* t : taken)
        Release(t);
}

} // namespace Marvolt
