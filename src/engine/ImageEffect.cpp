/*
 * Looks up the effect on the camera's own object, giving null unless it is active and enabled.
 */
#include "engine/ImageEffect.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace engine {

const ImageEffect* ImageEffect::Of(const Camera& camera) {
    const ImageEffect* effect = camera.gameObject()->GetComponent<ImageEffect>();
    return effect && effect->isActiveAndEnabled() ? effect : nullptr;
}

} // namespace engine
