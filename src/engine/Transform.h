#pragma once
// Position, rotation (degrees about z) and scale of a scene object, relative to its parent,
// and the ordered list of its children.

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// The children of a transform as they are now, held on a stack that is kept from one use
// to the next, so that walks which must not see changes made during them do not allocate.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<GameObject*>& children);
    explicit ChildSnapshot(const std::vector<std::shared_ptr<GameObject>>& roots);
    ~ChildSnapshot();
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    size_t size() const { return end_ - begin_; }
    GameObject* operator[](size_t i) const;

private:
    size_t begin_, end_;
};
} // namespace detail

class Transform final : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // keepWorld: the object keeps its world position, rotation and scale.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or a path "a/b/c" of children.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float localEulerZ() const { return localRotation_; }
    void SetLocalEulerZ(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    Vector3 lossyScale() const;
    void Rotate(float degreesZ) { SetLocalEulerZ(localRotation_ + degreesZ); }
    void Translate(Vector3 by) { SetLocalPosition(localPosition_ + by); }

    // Kept from one call to the next until this transform or one above it changes.
    Matrix2D localToWorldMatrix() const;
    Matrix2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

    // Depth first, this transform first. Each transform's children are visited as they were
    // when it was visited, skipping those destroyed since.
    template <class Visit> void Walk(Visit&& visit) {
        using V = std::remove_reference_t<Visit>;
        WalkWith([](void* v, Transform& t) { (*static_cast<V*>(v))(t); },
                 const_cast<void*>(static_cast<const void*>(std::addressof(visit))));
    }

private:
    friend class GameObject;
    friend class World;
    void WalkWith(void (*visit)(void*, Transform&), void* context);
    // This transform's world matrix and those below it are out of date.
    void WorldChanged();

    Transform* parent_ = nullptr;
    std::vector<GameObject*> children_; // owned through GameObject::ownedChildren_
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    mutable Matrix2D world_;
    mutable bool worldDirty_ = true; // when set, it is set on every transform below too
};

} // namespace engine
