#pragma once
// The effects of the game screen: the click particle effect shown where a marked button is
// pressed (while it is in the scene it is the view items' click effect), the scene's one blur
// behind windows and popups (the frames' blur while it is in the scene), the pooled dust
// puffs of the board's pieces, the full-screen fade, the shake of the board when a building
// explodes, the glow on cells about to reach level 10 and the particles of a cleared level-24
// building.

#include "engine/Math.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "foundation/SingletonBehaviour.h"
#include "ui/Blur.h"

class CameraShake;
class FadeScreen;
class Level10FX;
namespace engine {
class Transform;
}
namespace Marvolt::Brickmoor {
class Cell;
}

class VisualEffect : public Marvolt::SingletonBehaviour<VisualEffect> {
public:
    // Set by the scene.
    engine::Ref<engine::ParticleSystem> clickFX;
    engine::Ref<FadeScreen> fadeScreen;
    engine::Ref<CameraShake> cameraShake;
    engine::Ref<engine::ParticleSystem> Destroy24LevelBuilding;
    // The scene's blur; set by the scene before the first window or popup opens.
    engine::Ref<Marvolt::UI::Blur> blur;

    // The blur of the effects in the scene; null without them or without a blur.
    static Marvolt::UI::Blur* Blur();

    // Plays the click effect at a world position, one unit nearer the viewer. Without the
    // effect the info "Click fx is missing" is logged and nothing plays.
    void ClickFX(engine::Vector3 position);
    // Plays the level-24 particles at a world position, one unit nearer the viewer.
    void DestroyBrickmoorBuilding(engine::Vector3 position);
    // A pooled dust puff at the parent's position, parented to it.
    void Dust(engine::Transform* parent);
    // After delay fades the screen in to valueIn over duration, then out over valueOut
    // seconds. Without a fade screen the warning "FadeScreenFX object not found" is logged.
    void FadeScteenInOut(float valueIn, float duration, float delay, float valueOut, engine::Color color);
    // A pooled glow under the cell at (0, 0.37, 0), scale 1.1, playing; null without one.
    Level10FX* AttachLevel10FX(Marvolt::Brickmoor::Cell* cell);

protected:
    void Awake() override;
    void OnDestroy() override;
};
