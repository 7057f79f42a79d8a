#pragma once
// A puff of dust under a merging or exploding picture, taken from the object pool; it goes
// back by itself a second after it starts.

#include "engine/Component.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"

class Dust : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr float LifeTime = 1.0f;

    engine::Ref<engine::ParticleSystem> dustParcicle;
    // The cloud picture, grown and faded over the puff's life.
    engine::Ref<engine::SpriteRenderer> cloud;

    // Without particles the error "Dust particles is missing" is logged and nothing plays.
    void Play();

    bool CanUse() const override { return true; }
    void OnReturnToPool() override {}
};
