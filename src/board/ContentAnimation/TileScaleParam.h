#pragma once
// The scales of a merged piece's tile bounce and how long each tween to them lasts.

#include "engine/Math.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

struct TileScaleParam {
    static constexpr engine::Vector3 up{1.1f, 1.1f, 1.1f};
    static constexpr engine::Vector3 normal{1, 1, 1};
    static constexpr engine::Vector3 down{0.7f, 0.7f, 0.7f};
    static constexpr float timeToUp = 0.15f;
    static constexpr float timeToNormal = 0.2f;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
