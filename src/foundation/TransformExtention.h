#pragma once
// Placing a transform: the world or local position whole or one coordinate at a time, and
// parenting with a new local position (and scale). A missing transform is skipped.

#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace Marvolt::EngineExtention {

struct TransformExtention {
    static void SetPosition(engine::Transform* transform, engine::Vector3 position);
    static void SetPositionX(engine::Transform* transform, float x);
    static void SetPositionY(engine::Transform* transform, float y);
    static void SetPositionZ(engine::Transform* transform, float z);
    static void SetPositionXY(engine::Transform* transform, float x, float y);

    static void SetLocalPosition(engine::Transform* transform, engine::Vector3 position);
    static void SetLocalPositionX(engine::Transform* transform, float x);
    static void SetLocalPositionY(engine::Transform* transform, float y);
    static void SetLocalPositionZ(engine::Transform* transform, float z);
    static void SetLocalPositionXY(engine::Transform* transform, float x, float y);

    // Parents without keeping the world position, then sets the local position (and scale).
    static void SetParent(engine::Transform* transform, engine::Transform* parent,
                          engine::Vector3 localPosition);
    static void SetParent(engine::Transform* transform, engine::Transform* parent,
                          engine::Vector3 localPosition, engine::Vector3 localScale);
};

} // namespace Marvolt::EngineExtention
