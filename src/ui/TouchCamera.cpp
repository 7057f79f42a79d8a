/*
 * Enters a camera in the touch dispatcher's list while enabled, and limits its rays to layers it
 * also draws.
 */
#include "ui/TouchCamera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/TouchManager.h"

uint32_t TouchCamera::FilteredMask() const {
    engine::Camera* camera = HostCamera();
    return camera ? (raycastLayerMask & camera->cullingMask) : 0u;
}

engine::Camera* TouchCamera::HostCamera() const { return gameObject()->GetComponent<engine::Camera>(); }

void TouchCamera::OnEnable() {
    if (!HostCamera()) {
        engine::Log::Error("[TouchCamera] No camera on " + gameObject()->name() + ": it cannot take touches");
        // Without a camera there is nothing to cast rays through, so the component switches itself
        // off unregistered.
        SetEnabled(false);
        return;
    }
    TouchManager::RegisterCamera(this);
}

void TouchCamera::OnDisable() { TouchManager::UnregisterCamera(this); }
