/*
 * Queues scene loads and unloads and carries them out in ProcessPending; the calls that make, find
 * or activate a scene go straight to World. LoadScene and UnloadScene only append to the pending
 * list, so nothing is built or destroyed inside them. A load makes a scene, runs the builder
 * registered under its name, then tells the listener, the handlers and the caller's callback, in
 * that order.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {
struct PendingOp {
    bool load;
    std::string name;
    LoadSceneMode mode;
    SceneManager::Callback callback;
};
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> b;
    return b;
}
std::vector<PendingOp>& Pending() {
    static std::vector<PendingOp> p;
    return p;
}
std::function<void(Scene&)>& LoadedListener() {
    static std::function<void(Scene&)> l;
    return l;
}
std::vector<std::pair<int, std::function<void(Scene&)>>>& LoadedHandlers() {
    static std::vector<std::pair<int, std::function<void(Scene&)>>> h;
    return h;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    if (!builder) {
        Builders().erase(name);
        return;
    }
    Builders()[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

// The name is looked up only when the queue is drained, so registering it after this call still
// works.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode, Callback onLoaded) {
    Pending().push_back({true, name, mode, std::move(onLoaded)});
}

void SceneManager::UnloadScene(const std::string& name, Callback onUnloaded) {
    // The mode is a filler here: ProcessPending reads it for loads only.
    Pending().push_back({false, name, LoadSceneMode::Additive, std::move(onUnloaded)});
}

Scene* SceneManager::CreateScene(const std::string& name) { return World::CreateScene(name); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return World::FindScene(name); }
Scene* SceneManager::GetActiveScene() { return World::ActiveScene(); }
void SceneManager::SetActiveScene(Scene* scene) { World::SetActiveScene(scene); }
// The topmost ancestor of go is what moves, so passing a child takes its whole tree along.
void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    if (go)
        World::MoveRoot(go->transform()->root()->gameObject(), scene);
}
int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Scenes())
        if (s.get() != World::DontDestroyScene())
            ++n;
    return n;
}
void SceneManager::SetSceneLoadedListener(std::function<void(Scene&)> listener) {
    LoadedListener() = std::move(listener);
}

int SceneManager::AddSceneLoadedHandler(std::function<void(Scene&)> handler) {
    static int nextId = 1;
    LoadedHandlers().push_back({nextId, std::move(handler)});
    return nextId++;
}
void SceneManager::RemoveSceneLoadedHandler(int id) {
    std::erase_if(LoadedHandlers(), [id](const auto& h) { return h.first == id; });
}

void SceneManager::ProcessPending() {
    while (!Pending().empty()) {
        // Swapping the list out lets builders and callbacks queue more work while this batch runs;
        // the outer loop picks that up in the same call.
        std::vector<PendingOp> ops;
        ops.swap(Pending());
        for (auto& op : ops) {
            if (op.load) {
                auto it = Builders().find(op.name);
                // Checked before a Single load drops anything, so an unknown name leaves the
                // loaded scenes alone. Its callback is not run.
                if (it == Builders().end()) {
                    Log::Error("Scene '" + op.name + "' is not registered");
                    continue;
                }
                if (op.mode == LoadSceneMode::Single) {
                    // Collected first, so that World's list is not walked while scenes are being
                    // destroyed.
                    std::vector<Scene*> drop;
                    for (auto& s : World::Scenes())
                        if (s.get() != World::DontDestroyScene())
                            drop.push_back(s.get());
                    for (Scene* s : drop)
                        World::DestroyScene(s);
                }
                Scene* previous = World::ActiveScene();
                Scene* scene = World::CreateScene(op.name);
                World::SetActiveScene(scene);
                // A copy, as the builder may register or forget its own name while it runs.
                auto builder = it->second;
                builder(*scene);
                if (op.mode == LoadSceneMode::Additive && previous &&
                    World::FindScene(previous->name()) == previous)
                    World::SetActiveScene(previous);
                if (LoadedListener())
                    LoadedListener()(*scene);
                // Walks a copy, since a handler may add or remove others. The id check skips those
                // removed meanwhile: if handler 1 removes handler 2, 2 is not called.
                for (auto handlers = LoadedHandlers(); auto& h : handlers)
                    if (std::any_of(LoadedHandlers().begin(), LoadedHandlers().end(),
                                    [&](const auto& live) { return live.first == h.first; }))
                        h.second(*scene);
                if (op.callback)
                    op.callback();
            } else {
                Scene* scene = World::FindScene(op.name);
                if (!scene) {
                    Log::Warning("Scene '" + op.name + "' is not loaded");
                    continue;
                }
                World::DestroyScene(scene);
                if (op.callback)
                    op.callback();
            }
        }
    }
}

void SceneManager::Reset(bool forgetBuilders) {
    // Queued work is dropped without running its callbacks.
    Pending().clear();
    LoadedListener() = {};
    if (forgetBuilders)
        Builders().clear();
}

} // namespace engine
