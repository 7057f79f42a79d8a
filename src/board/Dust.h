#pragma once
// A puff of dust under a merging or exploding picture, taken from the object pool; it goes
// back by itself a second after it starts, as it was made: settled, hidden and on the
// default layer (the picture it stood under may have been lifted onto another).

#include "engine/Component.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"

#include <cstdint>

class Dust : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr float LifeTime = 1.0f;

    engine::Ref<engine::ParticleSystem> dustParcicle;
    // The cloud picture, grown and faded over the puff's life.
    engine::Ref<engine::SpriteRenderer> cloud;

    // Without particles the error "Dust particles is missing" is logged and nothing plays.
    void Play();

    bool CanUse() const override { return true; }
    void OnReturnToPool() override;
    // How many times the puff has played.
    uint64_t Plays() const { return plays_; }

private:
    uint64_t plays_ = 0;
};
