/*
 * Maps render layers to cameras, filling the table on waking and answering lookups from it.
 * Instance gives the manager that woke last, through a static slot emptied by that manager's
 * destruction or by an engine reset.
 */
#include "foundation/CameraManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"

#include <string>

namespace {
engine::Ref<CameraManager>& InstanceSlot() {
    static engine::Ref<CameraManager> slot;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            // Cleared while registered is still true, so this nested InstanceSlot call does not
            // register a second hook.
            InstanceSlot() = nullptr;
            registered = false;
        });
    }
    return slot;
}
} // namespace

CameraManager* CameraManager::Instance() { return InstanceSlot().get(); }

void CameraManager::Awake() {
    InstanceSlot() = this;
    camerasDict.clear();
    camerasDict.reserve(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) {
        engine::Camera* camera = cameras[i].get();
        if (!camera) {
            engine::Log::Warning("CameraManager: camera " + std::to_string(i) + " is missing");
            continue;
        }
        const int layer = camera->gameObject()->layer();
        // emplace keeps the first camera of a layer; a later one is only logged.
        if (!camerasDict.emplace(layer, camera).second)
            engine::Log::Error("CameraManager: two cameras on layer " + std::to_string(layer) + ", '" +
                               camera->gameObject()->name() + "' is not registered");
    }
}

void CameraManager::OnDestroy() {
    // A newer manager may hold the slot by now, and then it must stay.
    if (InstanceSlot().get() == this)
        InstanceSlot() = nullptr;
}

engine::Camera* CameraManager::GetCamera(int layer) const {
    auto it = camerasDict.find(layer);
    if (it == camerasDict.end() || !it->second) {
        engine::Log::Error("CameraManager: no camera for layer " + std::to_string(layer));
        return nullptr;
    }
    return it->second.get();
}
