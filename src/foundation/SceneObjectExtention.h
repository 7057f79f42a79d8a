#pragma once
// Placing, parenting and layering the scene object of a component. A missing component,
// object or child is skipped.

#include "engine/Math.h"

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace Marvolt::EngineExtention {

struct SceneObjectExtention {
    static void SetWorldPosition(engine::Component* component, engine::Vector3 position);
    // Keeps z.
    static void SetWorldPosition(engine::Component* component, float x, float y);
    static void SetLocalPositionX(engine::Component* component, float x);
    // Parents keeping the world position.
    static void SetParent(engine::Component* component, engine::Transform* parent);
    // Parents keeping the world position, then sets the local position.
    static void SetParent(engine::Component* component, engine::Transform* parent,
                          engine::Vector3 localPosition);
    // The render layer of the object and of every descendant: children in index order, depth first.
    static void SetLayer(engine::GameObject* object, int layer);
    static void SetLayer(engine::Component* component, int layer);
};

} // namespace Marvolt::EngineExtention
