#pragma once
// The confetti's particle systems (five slots, filled by the confetti's template), played,
// stopped and cleared together in slot order.

#include "engine/Component.h"
#include "engine/Particles.h"
#include "engine/Ref.h"

#include <vector>

namespace Marvolt::Brickmoor {

class ConfettiEffector : public engine::Component {
public:
    static constexpr int Slots = 5;

    std::vector<engine::Ref<engine::ParticleSystem>> particles =
        std::vector<engine::Ref<engine::ParticleSystem>>(Slots);

    void Play();
    // Emission stops; the pieces in the air fall on.
    void Stop();
    void Clear();
};

} // namespace Marvolt::Brickmoor
