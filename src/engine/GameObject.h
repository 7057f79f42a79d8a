/*
 * Holds components by type on an object in a transform tree, and searches them there. The object
 * shares ownership of its components and child objects, while the raw pointers it returns own
 * nothing. AddComponent builds a component and passes it to Attach, which on an active object runs
 * its first hooks before the caller gets the pointer. Lookups use dynamic_cast, so asking for a
 * base class also finds derived components, and they skip components that are pending destruction.
 */
#pragma once
// A scene object: a name, an active flag, a layer and tag, a transform and components.

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the active scene, or under parent when one is given. The object
    // starts active unless active is false (useful to add components before Awake runs).
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool active = true);

    GameObject();
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Component::Cloner cloner = nullptr;
        // The copy is made as T, so the whole derived object is cloned although the caller holds
        // only a Component reference. A type that cannot be copied keeps a null cloner.
        if constexpr (std::is_copy_constructible_v<T>)
            cloner = [](const Component& from) -> std::shared_ptr<Component> {
                return std::make_shared<T>(static_cast<const T&>(from));
            };
        Attach(std::move(c), cloner);
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Searches depth first: this object, then each child's whole branch before the next child.
    // Unless includeInactive is set, an inactive object closes its entire branch to the search.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto* child : transform_->children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts with this object and climbs to the root. Inactive objects are searched too.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    // Appends to one vector throughout the recursion, so an object's components come before those
    // of its children.
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (auto& c : components_)
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (auto* child : transform_->children())
            child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> c, Component::Cloner cloner);
    void RefreshActive(bool parentActive);

    // Points at the transform that Create puts first in components_, which owns it.
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    // The transform's own child list holds plain pointers to the same objects, so both lists have
    // to change together.
    std::vector<std::shared_ptr<GameObject>> ownedChildren_;
    Scene* scene_ = nullptr; // set on roots; children ask their root
    bool activeSelf_ = true;
    // The object's flag combined with its parent's state. It starts false, so that the
    // RefreshActive call in Create sees a new active object as a change.
    bool activeInHierarchy_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

} // namespace engine
