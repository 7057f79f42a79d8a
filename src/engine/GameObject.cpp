/*
 * Builds the object tree and carries the active state down through it. A child is owned by its
 * parent object, a root is handed to World, and transforms link them with plain pointers. A change
 * of state runs World's hooks on an object's own components before it reaches the children. Hooks
 * may change the tree again, so state and destroy marks are read afresh during the walk.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    auto go = std::make_shared<GameObject>();
    go->name_ = std::move(name);
    go->activeSelf_ = active;
    auto t = std::make_shared<Transform>();
    go->transform_ = t.get();
    t->gameObject_ = go.get();
    t->awoken_ = t->started_ = true;
    go->components_.push_back(std::move(t));
    GameObject* raw = go.get();
    // A destroyed parent counts as none: the object becomes a root of the active scene.
    if (parent && !parent->IsDestroyed()) {
        GameObject* p = parent->gameObject();
        p->ownedChildren_.push_back(go);
        parent->children_.push_back(raw);
        raw->transform_->parent_ = parent;
        raw->RefreshActive(p->activeInHierarchy_);
    } else {
        World::AddRoot(World::ActiveScene(), std::move(go));
        raw->RefreshActive(true);
    }
    return raw;
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->transform_->parent_)
        g = g->transform_->parent_->gameObject();
    return g->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    if (IsDestroyed())
        return;
    // Under an inactive parent only the flag changes: RefreshActive finds the state still false
    // and runs no hook.
    bool parentActive = transform_->parent_ ? transform_->parent_->gameObject()->activeInHierarchy_ : true;
    RefreshActive(parentActive);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto* child : transform_->children_)
        child->SetLayerRecursively(layer);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    // Hooks may add components or children: walk by index over what is there now.
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        // The copied shared_ptr keeps the component alive if a hook takes it off the list.
        auto c = components_[i];
        if (c->IsDestroyPending())
            continue;
        if (now) {
            World::Awaken(c.get());
            // Awake may have switched the object off again, and then the component must not be
            // enabled.
            if (activeInHierarchy_)
                World::Enable(c.get());
        } else {
            World::Disable(c.get());
        }
    }
    detail::ChildSnapshot children(transform_->children_);
    for (size_t i = 0; i < children.size(); ++i)
        if (GameObject* child = children[i]; !child->IsDestroyed())
            child->RefreshActive(activeInHierarchy_);
}

void GameObject::Attach(std::shared_ptr<Component> c, Component::Cloner cloner) {
    c->gameObject_ = this;
    c->cloner_ = cloner;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // On an inactive object the hooks wait until RefreshActive turns it on.
    if (activeInHierarchy_) {
        World::Awaken(raw);
        if (activeInHierarchy_)
            World::Enable(raw);
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->IsDestroyPending())
            out.push_back(r.get());
    return out;
}

} // namespace engine
