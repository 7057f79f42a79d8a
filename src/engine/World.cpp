/*
 * Keeps the live scenes and drives their objects through awake, enable, start, update and destroy,
 * with shared state behind S(). Awaken gives a component a slot in the update list, Enable queues
 * it for RunStarts, and the update passes then call it while it is started and enabled. Destroy
 * only marks and queues an object; ProcessDestroyed later runs the hooks and takes it out of the
 * lists that own it. DestroyScene and Reset destroy at once instead. Hooks can create, destroy or
 * toggle objects while these loops run, which is why they work on snapshots, indices and flags.
 */
#include "engine/World.h"

#include "engine/Log.h"
#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace engine {

namespace {

// The component pointers here own nothing; objects belong to their scene's roots, to their parent,
// or for a while to destroyQueue. Unregister therefore has to run before a component is freed.
struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::vector<Component*> behaviours; // update list; null where a component was destroyed
    // Number of null entries in behaviours. It has to change with them, since LiveBehaviourCount
    // and the compaction in ProcessDestroyed rely on it.
    size_t tombstones = 0;
    std::vector<Component*> startQueue;
    std::vector<std::shared_ptr<Object>> destroyQueue;
};

State& S() {
    static State s;
    return s;
}

const char* DontDestroyName = "DontDestroyOnLoad";

// Logs whatever a hook throws and carries on, so one failing component does not stop the loop that
// called it or leave a teardown half done.
template <class F> void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + " of " +
                   (c->gameObject() ? c->gameObject()->name() : "?") + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + hook);
    }
}

} // namespace

// Blanks the slot instead of erasing it, so indices held by a running update pass and by other
// components stay valid. A slot of -1 means not registered, which makes a second call harmless.
void World::Unregister(Component* c) {
    auto& s = S();
    if (c->updateSlot_ != static_cast<size_t>(-1)) {
        s.behaviours[c->updateSlot_] = nullptr;
        c->updateSlot_ = static_cast<size_t>(-1);
        ++s.tombstones;
    }
    if (c->startQueued_) {
        std::erase(s.startQueue, c);
        c->startQueued_ = false;
    }
}

// Runs OnDisable before OnDestroy, and OnDestroy only for components that were awoken. The
// component is marked, not freed: the caller still has to drop it from its owner's list.
void World::DestroyComponentNow(Component* c) {
    if (c->IsDestroyed())
        return;
    World::Disable(c);
    Routines::OnHostStopped(c);
    if (c->awoken_ && !dynamic_cast<Transform*>(c))
        Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    Unregister(c);
    c->destroyPending_ = true;
    c->destroyed_ = true;
}

void World::DestroyTreeNow(GameObject* go) {
    if (go->IsDestroyed())
        return;
    // Set before any hook runs, so a hook that calls Destroy or Instantiate on this object is
    // turned away.
    go->destroyPending_ = true;
    // Disable the whole tree first, then destroy it, so OnDestroy sees a quiet tree.
    // Components added by the hooks meanwhile are not visited; none leaves the list before
    // the end of the frame.
    go->transform()->Walk([](Transform& t) {
        auto& components = t.gameObject()->components_;
        // Goes by index because a hook that adds a component can make the vector move its storage.
        for (size_t i = 0, n = components.size(); i < n; ++i)
            World::Disable(components[i].get());
    });
    go->transform()->Walk([](Transform& t) {
        auto& components = t.gameObject()->components_;
        for (size_t i = 0, n = components.size(); i < n; ++i)
            DestroyComponentNow(components[i].get());
        t.gameObject()->destroyPending_ = true;
        t.gameObject()->destroyed_ = true;
    });
}

const std::vector<std::unique_ptr<Scene>>& World::Scenes() { return S().scenes; }

// Finds the scene by name and creates it at the front of the list when missing, so Reset, which
// works from the back, reaches it last. Scene pointers survive the insertion because the list
// holds them through unique_ptr.
Scene* World::DontDestroyScene() {
    auto& s = S();
    for (auto& sc : s.scenes)
        if (sc->name() == DontDestroyName)
            return sc.get();
    s.scenes.insert(s.scenes.begin(), std::make_unique<Scene>(DontDestroyName));
    return s.scenes.front().get();
}

Scene* World::ActiveScene() {
    auto& s = S();
    if (!s.active) {
        Scene* found = nullptr;
        // There is no break, so the most recently created ordinary scene wins. With scenes A and B
        // in that order, B becomes active.
        for (auto& sc : s.scenes)
            if (sc->name() != DontDestroyName)
                found = sc.get();
        s.active = found ? found : CreateScene("Main");
    }
    return s.active;
}

void World::SetActiveScene(Scene* scene) { S().active = scene; }

Scene* World::CreateScene(const std::string& name) {
    DontDestroyScene();
    auto& s = S();
    s.scenes.push_back(std::make_unique<Scene>(name));
    return s.scenes.back().get();
}

Scene* World::FindScene(const std::string& name) {
    for (auto& sc : S().scenes)
        if (sc->name() == name)
            return sc.get();
    return nullptr;
}

void World::DestroyScene(Scene* scene) {
    if (!scene)
        return;
    // Holds its own references, so hooks that change roots_ cannot disturb the loop and the
    // objects outlive the scene's list until this function returns.
    auto roots = scene->roots_;
    for (auto& r : roots)
        DestroyTreeNow(r.get());
    scene->roots_.clear();
    scene->loaded_ = false;
    auto& s = S();
    // Forgets the scene before it is deleted; the next ActiveScene call chooses another or creates
    // one.
    if (s.active == scene)
        s.active = nullptr;
    std::erase_if(s.scenes, [&](auto& p) { return p.get() == scene; });
}

void World::AddRoot(Scene* scene, std::shared_ptr<GameObject> go) {
    if (!scene)
        scene = ActiveScene();
    go->scene_ = scene;
    scene->roots_.push_back(std::move(go));
}

// Deferred: the object stays in its lists until ProcessDestroyed. The pending mark makes repeated
// calls queue it once. The object must be owned by a shared_ptr, as shared_from_this needs one.
void World::Destroy(Object* object) {
    if (!object || object->IsDestroyPending())
        return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    object->destroyPending_ = true;
    S().destroyQueue.push_back(object->shared_from_this());
}

// The slot is taken before Awake runs, so anything awoken from inside that hook updates after this
// component. The flag is set first, so a nested call does nothing.
void World::Awaken(Component* c) {
    if (c->awoken_)
        return;
    c->awoken_ = true;
    auto& s = S();
    c->updateSlot_ = s.behaviours.size();
    s.behaviours.push_back(c);
    Guarded(c, "Awake", [&] { c->Awake(); });
}

void World::Enable(Component* c) {
    if (c->enableCalled_ || !c->enabled_ || c->IsDestroyPending() || !c->gameObject_->activeInHierarchy())
        return;
    if (dynamic_cast<Transform*>(c))
        return;
    // Set before the hook so a nested Enable cannot call OnEnable twice. OnEnable may also destroy
    // the component, hence the second pending check before queuing Start.
    c->enableCalled_ = true;
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    if (!c->started_ && !c->startQueued_ && !c->IsDestroyPending()) {
        c->startQueued_ = true;
        S().startQueue.push_back(c);
    }
}

void World::Disable(Component* c) {
    // Routines hosted by a component end when its object goes inactive (not when only the
    // component is disabled).
    if (c->gameObject_ && !c->gameObject_->activeInHierarchy())
        Routines::OnHostStopped(c);
    // Pairs each OnDisable with an earlier OnEnable. started_ is left alone, so enabling again
    // does not repeat Start.
    if (!c->enableCalled_)
        return;
    c->enableCalled_ = false;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

int World::LiveBehaviourCount() { return static_cast<int>(S().behaviours.size() - S().tombstones); }

void World::RunStarts() {
    auto& s = S();
    // Repeats until the queue stays empty, so components enabled by a Start hook get their own
    // Start in the same call.
    while (!s.startQueue.empty()) {
        std::vector<Component*> batch;
        batch.swap(s.startQueue);
        // Cleared for the whole batch before any Start runs, so a component toggled meanwhile can
        // queue again. If A's Start turns B off and on, B is queued a second time, starts from
        // this batch, and is then skipped in the next one because started_ is set.
        for (auto* c : batch)
            c->startQueued_ = false;
        for (size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            if (c->IsDestroyPending() || c->started_)
                continue;
            if (!c->isActiveAndEnabled())
                continue; // queued again by its next OnEnable
            c->started_ = true;
            Guarded(c, "Start", [&] { c->Start(); });
        }
    }
}

void World::RunUpdates() {
    auto& s = S();
    // The count is fixed up front, so components added during the pass wait. With n = 3, one
    // awoken by slot 1 lands in slot 3 and is not reached. Slots are read afresh by index, since
    // adding may move the storage.
    size_t n = s.behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = s.behaviours[i];
        if (c && c->started_ && c->enableCalled_ && !c->IsDestroyPending())
            Guarded(c, "Update", [&] { c->Update(); });
    }
}

void World::RunLateUpdates() {
    auto& s = S();
    size_t n = s.behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        // The entry may have become null since the Update pass, and components awoken there have
        // no Start yet, so both are tested again.
        Component* c = s.behaviours[i];
        if (c && c->started_ && c->enableCalled_ && !c->IsDestroyPending())
            Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void World::ProcessDestroyed() {
    auto& s = S();
    // Hooks may destroy more objects; those land in a new batch and are handled before this
    // returns.
    while (!s.destroyQueue.empty()) {
        std::vector<std::shared_ptr<Object>> batch;
        batch.swap(s.destroyQueue);
        // Destroyed objects leave their parent's (or scene's) lists in one pass per parent,
        // however many siblings go at once.
        std::vector<Transform*> parents;
        std::vector<Scene*> scenes;
        for (auto& obj : batch) {
            // Already gone with an ancestor earlier in the batch, or queued again by its own hook.
            if (obj->IsDestroyed())
                continue;
            if (auto* go = dynamic_cast<GameObject*>(obj.get())) {
                DestroyTreeNow(go);
                Transform* t = go->transform();
                if (Transform* p = t->parent())
                    parents.push_back(p);
                else if (Scene* sc = go->scene_)
                    scenes.push_back(sc);
            } else if (auto* c = dynamic_cast<Component*>(obj.get())) {
                DestroyComponentNow(c);
                if (GameObject* owner = c->gameObject_)
                    std::erase_if(owner->components_, [&](auto& q) { return q.get() == c; });
            }
        }
        // A parent destroyed in this batch keeps its list: it goes with it. The parents are
        // chosen before any list lets go of its children, which may free objects.
        std::sort(parents.begin(), parents.end());
        // Fifty siblings queue the same parent fifty times; after this it is there once and its
        // lists are swept once.
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        std::erase_if(parents, [](Transform* p) { return p->IsDestroyed(); });
        std::sort(scenes.begin(), scenes.end());
        scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
        // A hook may have destroyed a scene since it was noted. Only addresses are compared here,
        // so the pointer is not followed before it is known to be in the list.
        std::erase_if(scenes, [&](Scene* sc) {
            return std::none_of(s.scenes.begin(), s.scenes.end(), [&](auto& q) { return q.get() == sc; });
        });
        for (Transform* p : parents) {
            // The raw list goes first, while ownedChildren_ still keeps alive the objects being
            // tested.
            std::erase_if(p->children_, [](GameObject* g) { return g->IsDestroyed(); });
            std::erase_if(p->gameObject()->ownedChildren_, [](auto& q) { return q->IsDestroyed(); });
        }
        for (Scene* sc : scenes)
            std::erase_if(sc->roots_, [](auto& q) { return q->IsDestroyed(); });
    }
    // Compacts only when more than 64 slots are empty and they exceed a quarter of the list. With
    // 65 empty, 200 slots are compacted (260 > 200) but 300 are not. Slots move here, so this must
    // not run inside an update pass, and each updateSlot_ has to be rewritten.
    if (s.tombstones > 64 && s.tombstones * 4 > s.behaviours.size()) {
        std::erase(s.behaviours, nullptr);
        for (size_t i = 0; i < s.behaviours.size(); ++i)
            s.behaviours[i]->updateSlot_ = i;
        s.tombstones = 0;
    }
}

void World::BroadcastPause(bool paused) {
    // Collected first with shared ownership, because a hook may change the tree or free components
    // before their turn.
    std::vector<std::shared_ptr<Component>> all;
    ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy())
            for (auto& c : go.components())
                if (c->enableCalled_)
                    all.push_back(c);
    });
    for (auto& c : all)
        if (!c->IsDestroyPending())
            Guarded(c.get(), "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    std::vector<std::shared_ptr<Component>> all;
    ForEachObject([&](GameObject& go) {
        for (auto& c : go.components())
            if (c->awoken_)
                all.push_back(c);
    });
    // Reaches inactive and disabled components too. Unlike the pause broadcast, one that an
    // earlier quit hook merely queued for destruction is still told.
    for (auto& c : all)
        if (!c->IsDestroyed())
            Guarded(c.get(), "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

void World::Reset() {
    auto& s = S();
    // Takes scenes from the back until none are left, including scenes that OnDestroy hooks create
    // meanwhile. The queues are cleared afterwards because those hooks can still fill them.
    while (!s.scenes.empty())
        DestroyScene(s.scenes.back().get());
    s.destroyQueue.clear();
    s.behaviours.clear();
    s.tombstones = 0;
    s.startQueue.clear();
    s.active = nullptr;
}

// Visits inactive objects as well. A pending root is skipped with its whole tree; further down,
// each object is tested by itself. Scenes go by index and roots by snapshot, so a visitor may add
// to them.
void World::ForEachObjectWith(void (*visit)(void*, GameObject&), void* context) {
    auto& scenes = S().scenes;
    for (size_t i = 0; i < scenes.size(); ++i) {
        Scene* sc = scenes[i].get();
        detail::ChildSnapshot roots(sc->roots_);
        for (size_t k = 0; k < roots.size(); ++k)
            if (GameObject* r = roots[k]; !r->IsDestroyPending())
                r->transform()->Walk([&](Transform& t) {
                    if (!t.gameObject()->IsDestroyPending())
                        visit(context, *t.gameObject());
                });
    }
}

std::shared_ptr<GameObject> World::CloneShell(GameObject* from,
                                              std::unordered_map<Object*, std::shared_ptr<Object>>& map) {
    auto go = std::make_shared<GameObject>();
    go->SetName(from->name());
    go->SetLayer(from->layer());
    go->SetTag(from->tag());
    map[from] = go;
    return go;
}

// Copies the tree detached, redirects its inner handles, then attaches and activates it, so
// activation sees a complete copy. Pending children and components are left out. The returned
// pointer is not owning: the parent or the active scene holds the object.
GameObject* World::Instantiate(GameObject* original, Transform* parent, bool keepWorld) {
    if (!original || original->IsDestroyPending()) {
        Log::Error("Instantiate: the original object is missing");
        return nullptr;
    }
    std::unordered_map<Object*, std::shared_ptr<Object>> map;
    detail::RefRemapContext ctx;
    // Restored after the copy, so an Instantiate made from within a component's copy constructor
    // does not lose the outer context.
    auto* previous = detail::CurrentRemapContext();
    detail::CurrentRemapContext() = &ctx;

    // Copy the tree: objects, transforms, then every component by its copy constructor.
    std::function<std::shared_ptr<GameObject>(GameObject*, Transform*)> copyTree =
        [&](GameObject* from, Transform* newParent) -> std::shared_ptr<GameObject> {
        auto go = CloneShell(from, map);
        go->activeSelf_ = from->activeSelf_;
        auto t = std::make_shared<Transform>();
        t->gameObject_ = go.get();
        // Marked as done so that Awaken passes over transforms and they take no slot in the update
        // list.
        t->awoken_ = t->started_ = true;
        t->localPosition_ = from->transform_->localPosition_;
        t->localRotation_ = from->transform_->localRotation_;
        t->localScale_ = from->transform_->localScale_;
        t->parent_ = newParent;
        go->transform_ = t.get();
        map[from->transform_] = t;
        go->components_.push_back(t);
        for (auto& c : from->components_) {
            if (c.get() == from->transform_ || c->IsDestroyPending())
                continue;
            if (!c->cloner_) {
                Log::Error("Instantiate: a component of " + from->name() + " cannot be copied");
                continue;
            }
            auto copy = c->cloner_(*c);
            copy->gameObject_ = go.get();
            copy->cloner_ = c->cloner_;
            map[c.get()] = copy;
            go->components_.push_back(copy);
        }
        for (auto* child : from->transform_->children_) {
            if (child->IsDestroyPending())
                continue;
            auto cc = copyTree(child, t.get());
            t->children_.push_back(cc.get());
            go->ownedChildren_.push_back(cc);
        }
        return go;
    };
    auto root = copyTree(original, nullptr);
    detail::CurrentRemapContext() = previous;

    // Handles that pointed inside the original now point at the copy.
    for (RefBase* ref : ctx.copied) {
        Object* target = ref->GetObject();
        // A handle to a child of the original finds that child's copy. Handles to null, to outside
        // objects or to parts left out are not in the map and stay as they are.
        auto it = map.find(target);
        if (it != map.end())
            ref->Retarget(it->second);
    }

    GameObject* raw = root.get();
    Vector3 worldPos = original->transform_->position();
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->gameObject()->ownedChildren_.push_back(root);
        parent->children_.push_back(raw);
        // Otherwise the copied local position counts from the new parent. For an original at local
        // x 1 and world x 5, under an unrotated, unscaled parent at x 10, the copy lands at 5 with
        // keepWorld and at 11 without.
        if (keepWorld)
            raw->transform_->SetPosition(worldPos);
        raw->RefreshActive(parent->gameObject()->activeInHierarchy());
    } else {
        // A root has no parent, so its local position is its world position. Rotation and scale
        // keep the original's local values.
        raw->transform_->SetLocalPosition(worldPos);
        AddRoot(ActiveScene(), root);
        raw->RefreshActive(true);
    }
    return raw;
}

// Moves the whole hierarchy the object belongs to, since only roots are listed in a scene.
void DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    GameObject* go = object->transform()->root()->gameObject();
    World::MoveRoot(go, World::DontDestroyScene());
}

void World::MoveRoot(GameObject* go, Scene* to) {
    Scene* from = go->scene();
    if (!from || !to || from == to || go->transform()->parent())
        return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == go; });
    if (it == from->roots_.end())
        return;
    // Keeps the object alive between leaving one scene's list and entering the other's.
    auto keep = *it;
    from->roots_.erase(it);
    AddRoot(to, keep);
}

GameObject* FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    World::ForEachObject([&](GameObject& go) {
        // The visit cannot be stopped early, so the test on found keeps the first match in
        // visiting order.
        if (!found && go.activeInHierarchy() && go.name() == name)
            found = &go;
    });
    return found;
}

} // namespace engine
