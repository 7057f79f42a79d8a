/*
 * Moves and parents engine transforms. The single-axis and XY setters read the current position,
 * replace the named coordinates and write the whole vector back, so the remaining ones keep their
 * values. Each method does nothing when the transform to change is null.
 */
#include "foundation/TransformExtention.h"

#include "engine/Transform.h"

namespace Marvolt::EngineExtention {

void TransformExtention::SetPosition(engine::Transform* t, engine::Vector3 p) {
    if (t)
        t->SetPosition(p);
}

void TransformExtention::SetPositionX(engine::Transform* t, float x) {
    if (!t)
        return;
    // p is a working copy: (1, 2, 3) with x = 9 becomes (9, 2, 3), and the transform moves only at
    // SetPosition.
    auto p = t->position();
    p.x = x;
    t->SetPosition(p);
}

void TransformExtention::SetPositionY(engine::Transform* t, float y) {
    if (!t)
        return;
    auto p = t->position();
    p.y = y;
    t->SetPosition(p);
}

void TransformExtention::SetPositionZ(engine::Transform* t, float z) {
    if (!t)
        return;
    auto p = t->position();
    p.z = z;
    t->SetPosition(p);
}

void TransformExtention::SetPositionXY(engine::Transform* t, float x, float y) {
    if (!t)
        return;
    // Both coordinates go in with one write, so the transform never stands at the new x with the
    // old y.
    auto p = t->position();
    p.x = x;
    p.y = y;
    t->SetPosition(p);
}

void TransformExtention::SetLocalPosition(engine::Transform* t, engine::Vector3 p) {
    if (t)
        t->SetLocalPosition(p);
}

void TransformExtention::SetLocalPositionX(engine::Transform* t, float x) {
    if (!t)
        return;
    // Same steps as the world version, but in the parent's space.
    auto p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

void TransformExtention::SetLocalPositionY(engine::Transform* t, float y) {
    if (!t)
        return;
    auto p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

void TransformExtention::SetLocalPositionZ(engine::Transform* t, float z) {
    if (!t)
        return;
    auto p = t->localPosition();
    p.z = z;
    t->SetLocalPosition(p);
}

void TransformExtention::SetLocalPositionXY(engine::Transform* t, float x, float y) {
    if (!t)
        return;
    auto p = t->localPosition();
    p.x = x;
    p.y = y;
    t->SetLocalPosition(p);
}

void TransformExtention::SetParent(engine::Transform* t, engine::Transform* parent,
                                   engine::Vector3 localPosition) {
    if (!t)
        return;
    // Parent first: the local position written next is then measured from the new parent. Only t
    // is checked here; parent is passed on as it came.
    t->SetParent(parent, false);
    t->SetLocalPosition(localPosition);
}

void TransformExtention::SetParent(engine::Transform* t, engine::Transform* parent,
                                   engine::Vector3 localPosition, engine::Vector3 localScale) {
    if (!t)
        return;
    // The shorter overload parents and places; the scale is then written last, replacing the local
    // scale t had before.
    SetParent(t, parent, localPosition);
    t->SetLocalScale(localScale);
}

} // namespace Marvolt::EngineExtention
