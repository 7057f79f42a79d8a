#pragma once
// Everything loaded: the scenes, the objects' lifecycle and the per-frame calls. The
// engine loop drives it; game code uses the free functions below.

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class World {
public:
    // Scenes currently loaded, in load order; the first is the DontDestroyOnLoad scene.
    static const std::vector<std::unique_ptr<Scene>>& Scenes();
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* CreateScene(const std::string& name);
    static Scene* FindScene(const std::string& name);
    static Scene* DontDestroyScene();
    // Destroys every object of the scene now and removes it.
    static void DestroyScene(Scene* scene);

    static void AddRoot(Scene* scene, std::shared_ptr<GameObject> go);
    static void Destroy(Object* object);

    // Frame phases, called by the engine.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void ProcessDestroyed();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
    // Removes every scene and object; the next use starts from nothing.
    static void Reset();

    // Lifecycle bookkeeping used by GameObject and Component.
    static void Awaken(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static int LiveBehaviourCount();

    // Calls visit for every object of every loaded scene, depth first.
    template <class Visit> static void ForEachObject(Visit&& visit) {
        using V = std::remove_reference_t<Visit>;
        ForEachObjectWith([](void* v, GameObject& go) { (*static_cast<V*>(v))(go); },
                          const_cast<void*>(static_cast<const void*>(std::addressof(visit))));
    }

    static GameObject* Instantiate(GameObject* original, Transform* parent, bool keepWorld);
    static void MoveRoot(GameObject* root, Scene* to);

private:
    static void ForEachObjectWith(void (*visit)(void*, GameObject&), void* context);
    static void Unregister(Component* c);
    static void DestroyComponentNow(Component* c);
    static void DestroyTreeNow(GameObject* go);
    static std::shared_ptr<GameObject> CloneShell(GameObject* from,
                                                  std::unordered_map<Object*, std::shared_ptr<Object>>& map);
};

inline GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool keepWorld = false) {
    return World::Instantiate(original, parent, keepWorld);
}
template <class T> T* Instantiate(T* originalComponent, Transform* parent = nullptr) {
    if (!originalComponent)
        return nullptr;
    GameObject* copy = World::Instantiate(originalComponent->gameObject(), parent, false);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
// Removes the object (with its children) or component at the end of the frame.
inline void Destroy(Object* object) { World::Destroy(object); }
void DontDestroyOnLoad(GameObject* object);

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::ForEachObject([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy())
            return;
        for (auto& c : go.components())
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
    });
    return out;
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
GameObject* FindGameObject(std::string_view name);

} // namespace engine
