#pragma once
// An orthographic camera looking along +z. Screen points are pixels from the bottom left.

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/RegistrySlot.h"

#include <vector>

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float orthographicSize = 5.0f; // half the visible height in world units
    float depth = 0;               // cameras draw from the lowest depth up
    uint32_t cullingMask = LayerMask::Everything;
    Color backgroundColor{0.12f, 0.14f, 0.2f, 1};
    bool clearColor = true;    // false: draw over what lower cameras drew
    Rect viewport{0, 0, 1, 1}; // normalized screen rectangle

    float aspect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // Enabled cameras of active objects, lowest depth first (cameras of the same depth in
    // the order they were enabled). The list is kept between calls and sorted again only
    // when a camera comes, goes or changes its depth; it is valid until then.
    static const std::vector<Camera*>& AllCameras();
    // The enabled camera tagged "MainCamera", else the first one.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    detail::RegistrySlot slot_;
};

} // namespace engine
