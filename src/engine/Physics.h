#pragma once
// Box colliders and the ray and point tests that touch input uses.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <vector>

namespace engine {

class BoxCollider : public Component {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
    // Distance along the ray to where it enters the box, if it does.
    std::optional<float> Intersect(const Ray& ray) const;
    bool ContainsPoint2D(Vector2 world) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    // The nearest enabled collider on an active object whose layer is in the mask.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e9f,
                                             uint32_t layerMask = LayerMask::Everything);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e9f,
                                              uint32_t layerMask = LayerMask::Everything);
    static BoxCollider* OverlapPoint(Vector2 world, uint32_t layerMask = LayerMask::Everything);
};

} // namespace engine
