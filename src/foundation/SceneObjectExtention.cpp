#include "foundation/SceneObjectExtention.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Marvolt::EngineExtention {

namespace {
engine::Transform* TransformOf(engine::Component* component) {
    return component && component->gameObject() ? component->transform() : nullptr;
}
} // namespace

void SceneObjectExtention::SetWorldPosition(engine::Component* component, engine::Vector3 position) {
    if (auto* t = TransformOf(component))
        t->SetPosition(position);
}

void SceneObjectExtention::SetWorldPosition(engine::Component* component, float x, float y) {
    if (auto* t = TransformOf(component))
        t->SetPosition({x, y, t->position().z});
}

void SceneObjectExtention::SetLocalPositionX(engine::Component* component, float x) {
    if (auto* t = TransformOf(component)) {
        auto p = t->localPosition();
        p.x = x;
        t->SetLocalPosition(p);
    }
}

void SceneObjectExtention::SetParent(engine::Component* component, engine::Transform* parent) {
    if (auto* t = TransformOf(component))
        t->SetParent(parent, true);
}

void SceneObjectExtention::SetParent(engine::Component* component, engine::Transform* parent,
                                     engine::Vector3 localPosition) {
    if (auto* t = TransformOf(component)) {
        t->SetParent(parent, true);
        t->SetLocalPosition(localPosition);
    }
}

void SceneObjectExtention::SetLayer(engine::GameObject* object, int layer) {
    if (!object)
        return;
    object->SetLayer(layer);
    auto* t = object->transform();
    for (int i = 0; t && i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i))
            SetLayer(child->gameObject(), layer);
}

void SceneObjectExtention::SetLayer(engine::Component* component, int layer) {
    if (component)
        SetLayer(component->gameObject(), layer);
}

} // namespace Marvolt::EngineExtention
