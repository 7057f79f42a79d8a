/*
 * Translates the engine's runtime platform into the game's own enum; a platform with no case of
 * its own here becomes Unknown.
 */
#include "foundation/GameApplication.h"

#include "engine/Platform.h"

namespace Marvolt {

Marvolt::Platform GameApplication::Platform() {
    switch (engine::Platform::platform()) {
    case engine::RuntimePlatform::Android:
        return Platform::Android;
    case engine::RuntimePlatform::IPhonePlayer:
        return Platform::iOS;
    default:
        return Platform::Unknown;
    }
}

} // namespace Marvolt
