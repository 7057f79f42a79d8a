/*
 * Moves scene objects through the hierarchy and turns local placement into world placement. World
 * matrices are computed on demand and cached; a change marks the transform and those below it as
 * out of date. The order of children lives in children_, apart from their ownership in
 * ownedChildren_, while for objects without a parent the scene's roots_ holds both. Walks go over
 * a snapshot, so changes to a list of children do not disturb a walk in progress.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace detail {
namespace {
// One stack per thread, shared by nested snapshots: an outer one of 3 children takes slots 0 to 2,
// one of 2 made inside it takes 3 and 4.
std::vector<GameObject*>& SnapshotStack() {
    thread_local std::vector<GameObject*> stack;
    return stack;
}
} // namespace

ChildSnapshot::ChildSnapshot(const std::vector<GameObject*>& children) {
    auto& stack = SnapshotStack();
    begin_ = stack.size();
    stack.insert(stack.end(), children.begin(), children.end());
    end_ = stack.size();
}
ChildSnapshot::ChildSnapshot(const std::vector<std::shared_ptr<GameObject>>& roots) {
    auto& stack = SnapshotStack();
    begin_ = stack.size();
    for (auto& r : roots)
        stack.push_back(r.get());
    end_ = stack.size();
}
// Cuts the stack back to where this snapshot began, so snapshots must end in the reverse order of
// their making, on the same thread.
ChildSnapshot::~ChildSnapshot() { SnapshotStack().resize(begin_); }
// Looked up by index on each call, since a nested snapshot may grow the vector and move its
// storage.
GameObject* ChildSnapshot::operator[](size_t i) const { return SnapshotStack()[begin_ + i]; }
} // namespace detail

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<GameObject*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), gameObject());
        return static_cast<int>(it - list.begin());
    }
    Scene* s = gameObject()->scene_;
    if (!s)
        return 0;
    for (size_t i = 0; i < s->roots_.size(); ++i)
        if (s->roots_[i].get() == gameObject())
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find(list.begin(), list.end(), gameObject());
        if (it == list.end())
            return;
        list.erase(it);
        // Clamped after the removal, so the index counts places without this object: in A, B, C,
        // moving A to 1 gives B, A, C.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, gameObject());
        return;
    }
    Scene* s = gameObject()->scene_;
    if (!s)
        return;
    auto it =
        std::find_if(s->roots_.begin(), s->roots_.end(), [&](auto& p) { return p.get() == gameObject(); });
    if (it == s->roots_.end())
        return;
    // Holds the object while it is in no list; the erase could otherwise drop its last reference.
    auto keep = *it;
    s->roots_.erase(it);
    index = std::clamp(index, 0, static_cast<int>(s->roots_.size()));
    s->roots_.insert(s->roots_.begin() + index, keep);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first match at each step and does not go back to try a later child of the same name.
// An empty path gives this transform; a missing part gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* child : at->children_)
            if (!child->IsDestroyPending() && child->name() == part) {
                next = child->transform();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other)
            return true;
    return false;
}

void Transform::WorldChanged() {
    if (worldDirty_)
        return; // everything below is out of date already
    worldDirty_ = true;
    for (auto* child : children_)
        child->transform()->WorldChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    WorldChanged();
}
void Transform::SetLocalEulerZ(float degrees) {
    localRotation_ = degrees;
    WorldChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    WorldChanged();
}

Matrix2D Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix2D local = Matrix2D::TRS(localPosition_, localRotation_, localScale_);
        // Asking the parent first brings the whole chain above up to date, so a clean transform
        // never sits under a dirty one. The early return in WorldChanged relies on that.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::eulerZ() const {
    float r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_)
        r += p->localRotation_;
    return r;
}

void Transform::SetEulerZ(float degrees) { SetLocalEulerZ(degrees - (parent_ ? parent_->eulerZ() : 0.0f)); }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and leaves rotation out, so under a rotated parent with uneven scale
    // the result is an approximation.
    for (const Transform* p = parent_; p; p = p->parent_)
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    GameObject* self = gameObject();
    // A move under itself or one of its own descendants would close the parent chain into a loop.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this)))
        return;
    // Read while parent_ is still the old one, as all three are worked out through it.
    Vector3 worldPos = position();
    float worldRot = eulerZ();
    Vector3 worldScale = lossyScale();
    Scene* scene = self->scene();

    // Take ownership out of the old place.
    std::shared_ptr<GameObject> keep;
    if (parent_) {
        GameObject* old = parent_->gameObject();
        auto it = std::find_if(old->ownedChildren_.begin(), old->ownedChildren_.end(),
                               [&](auto& p) { return p.get() == self; });
        if (it != old->ownedChildren_.end()) {
            keep = *it;
            old->ownedChildren_.erase(it);
        }
        std::erase(parent_->children_, self);
    } else if (scene) {
        auto it = std::find_if(scene->roots_.begin(), scene->roots_.end(),
                               [&](auto& p) { return p.get() == self; });
        if (it != scene->roots_.end()) {
            keep = *it;
            scene->roots_.erase(it);
        }
    }
    if (!keep)
        return;

    parent_ = parent;
    WorldChanged();
    self->scene_ = nullptr;
    if (parent) {
        parent->gameObject()->ownedChildren_.push_back(keep);
        parent->children_.push_back(self);
    } else {
        World::AddRoot(scene ? scene : World::ActiveScene(), keep);
    }

    if (keepWorld) {
        SetPosition(worldPos);
        SetEulerZ(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. Where the parent's scale
        // is 0 no local value can restore the world one, so the world value is used as it is.
        auto safeDiv = [](float a, float b) {
            return b == 0 ? a : a / b;
        };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        WorldChanged();
    }
    self->RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void Transform::WalkWith(void (*visit)(void*, Transform&), void* context) {
    visit(context, *this);
    detail::ChildSnapshot children(children_);
    for (size_t i = 0; i < children.size(); ++i)
        if (GameObject* child = children[i]; !child->IsDestroyed())
            child->transform()->WalkWith(visit, context);
}

} // namespace engine
