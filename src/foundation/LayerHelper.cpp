/*
 * Passes the recursive layer change on to SceneObjectExtention and looks up each layer number by
 * name on every call, so no number is cached here.
 */
#include "foundation/LayerHelper.h"

#include "engine/Layers.h"
#include "foundation/SceneObjectExtention.h"

namespace Marvolt {

void LayerHelper::SetLayerRecursively(engine::GameObject* object, int newLayer) {
    EngineExtention::SceneObjectExtention::SetLayer(object, newLayer);
}

int LayerHelper::Mentor() { return engine::LayerMask::NameToLayer("Mentor"); }
int LayerHelper::Popup() { return engine::LayerMask::NameToLayer("Popup"); }
int LayerHelper::Default() { return engine::LayerMask::NameToLayer("Default"); }

} // namespace Marvolt
