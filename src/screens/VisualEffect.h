#pragma once
// The effects of the game screen that the UI plays for every screen: the click particle
// effect shown where a marked button is pressed. While it is in the scene it is the view
// items' click effect.

#include "engine/Math.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "foundation/SingletonBehaviour.h"

class VisualEffect : public Marvolt::SingletonBehaviour<VisualEffect> {
public:
    // The click particle effect; set by the scene.
    engine::Ref<engine::ParticleSystem> clickFX;

    // Plays the click effect at a world position, one unit nearer the viewer. Without the
    // effect the info "Click fx is missing" is logged and nothing plays.
    void ClickFX(engine::Vector3 position);

protected:
    void Awake() override;
    void OnDestroy() override;
};
