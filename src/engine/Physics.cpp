/*
 * Answers ray and point queries by walking one list of enabled colliders, which they join in
 * OnEnable and leave in OnDisable. The list holds raw pointers, so a collider must leave it before
 * it is freed. Its order is the order of enabling, and that order settles ties.
 */
#include "engine/Physics.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> r;
    return r;
}
} // namespace

void BoxCollider::OnEnable() { Registry().push_back(this); }
void BoxCollider::OnDisable() { std::erase(Registry(), this); }

// Moves the ray into the box's local space and narrows the range [tmin, tmax] axis by axis. A unit
// box at the origin and a ray from z = -10 along (0, 0, 1) give 9.5 and 10.5, so 9.5 is returned;
// a start inside the box returns 0.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    Matrix2D toLocal = transform()->worldToLocalMatrix();
    Vector3 o = toLocal.MultiplyPoint(ray.origin);
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tmin = -1e30f, tmax = 1e30f;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so it can only miss or leave the
        // range as it is; dividing by ds[i] would give infinity or NaN.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i])
                return std::nullopt;
            continue;
        }
        float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
        if (t1 > t2)
            std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return std::nullopt;
    }
    // The box lies wholly behind the ray's start.
    if (tmax < 0)
        return std::nullopt;
    // The local parameter equals the world one: the local direction is the world one mapped linearly.
    return std::max(0.0f, tmin);
}

bool BoxCollider::ContainsPoint2D(Vector2 world) const {
    Vector3 p = transform()->InverseTransformPoint({world.x, world.y, 0});
    return std::fabs(p.x - center.x) <= size.x * 0.5f && std::fabs(p.y - center.y) <= size.y * 0.5f;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (auto* c : Registry()) {
        // Layer 3 is tested against bit 8 of the mask; a layer must be 0 to 31 for the shift to be
        // defined.
        if (!c->isActiveAndEnabled() || !(layerMask & (1u << c->gameObject()->layer())))
            continue;
        if (auto t = c->Intersect(ray); t && *t <= maxDistance)
            hits.push_back({c, ray.GetPoint(*t), *t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    // The nearest hit, the first of equally near ones as RaycastAll orders them, without a
    // list (touches are cast every frame).
    std::optional<RaycastHit> nearest;
    for (auto* c : Registry()) {
        if (!c->isActiveAndEnabled() || !(layerMask & (1u << c->gameObject()->layer())))
            continue;
        if (auto t = c->Intersect(ray); t && *t <= maxDistance && (!nearest || *t < nearest->distance))
            nearest = RaycastHit{c, ray.GetPoint(*t), *t};
    }
    return nearest;
}

// Returns the first match in enabling order, without comparing depth.
BoxCollider* Physics::OverlapPoint(Vector2 world, uint32_t layerMask) {
    for (auto* c : Registry())
        if (c->isActiveAndEnabled() && (layerMask & (1u << c->gameObject()->layer())) &&
            c->ContainsPoint2D(world))
            return c;
    return nullptr;
}

} // namespace engine
