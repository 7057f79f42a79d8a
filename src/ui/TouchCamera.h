#pragma once
// Marks a camera as one that takes part in touch: the touch dispatcher looks for touch items
// through every enabled touch camera, highest camera depth first.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "ui/TouchRaycastType.h"

#include <cstdint>

class TouchCamera : public engine::Component {
public:
    uint32_t raycastLayerMask = engine::LayerMask::Everything;
    TouchRaycastType raycastType = TouchRaycastType::Physics3D;

    TouchRaycastType RaycastType() const { return raycastType; }
    void AssignRaycastLayerMask(uint32_t mask) { raycastLayerMask = mask; }
    // The ray-cast mask limited to what the camera draws.
    uint32_t FilteredMask() const;
    engine::Camera* HostCamera() const;

    void OnEnable() override;
    void OnDisable() override;
};
