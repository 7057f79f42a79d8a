#pragma once
// The effects of the game screen: the click particles shown where a marked button is pressed
// (while it is in the scene it is the view items' click effect), the scene's one blur behind
// windows and popups (the frames' blur while it is in the scene), the pooled dust puffs of
// the board's pieces, the floating level-up texts, the full-screen fade, the shake of the
// board when a building explodes, the glow on cells about to reach level 10 and the
// particles of a cleared level-24 building. A missing part of the design is reported when
// the effects start and its calls do nothing; a call that waits for a fade gets its action
// at once when there is no fade screen.

#include "engine/Math.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "foundation/SingletonBehaviour.h"
#include "ui/Blur.h"

#include <functional>

class CameraShake;
class FadeScreen;
class Level10FX;
namespace engine {
class Transform;
}
namespace Marvolt::Brickmoor {
class Cell;
}
namespace Marvolt::Brickmoor::FX {
class TextLevelUp;
}

class VisualEffect : public Marvolt::SingletonBehaviour<VisualEffect> {
public:
    using Action = std::function<void()>;

    // Set by the scene.
    engine::Ref<engine::ParticleSystem> clickFX;
    engine::Ref<FadeScreen> fadeScreen;
    engine::Ref<CameraShake> cameraShake;
    engine::Ref<engine::ParticleSystem> Destroy24LevelBuilding;
    engine::Ref<Marvolt::Brickmoor::FX::TextLevelUp> levelUpTextFX;
    // The scene's blur; set by the scene before the first window or popup opens.
    engine::Ref<Marvolt::UI::Blur> blur;

    // The blur of the effects in the scene; null without them or without a blur.
    static Marvolt::UI::Blur* Blur();

    // Plays the click effect at a world position, one unit nearer the viewer. Without the
    // effect the info "Click fx is missing" is logged and nothing plays.
    void ClickFX(engine::Vector3 position);
    // Plays the level-24 particles at a world position, one unit nearer the viewer (the
    // clearing of a level-24 building calls it when the building reaches the score).
    void DestroyBrickmoorBuilding(engine::Vector3 position);
    // A pooled dust puff at the parent's position, parented to it.
    void Dust(engine::Transform* parent);

    // The fade screen's In: the screen shows the colour at alpha 0 and fades to value.
    void FadeScreenIn(float value, float duration, engine::Color color);
    void FadeScreenIn(float value, float duration, engine::Color color, int sortingOrder);
    void FadeScreenIn(float value, float duration, engine::Color color, Action action);
    void FadeScreenIn(float value, float duration, engine::Color color, int sortingOrder, Action action);
    // After delay fades the screen in to valueIn over duration, then out over valueOut
    // seconds.
    void FadeScteenInOut(float valueIn, float duration, float delay, float valueOut, engine::Color color);
    // Fades the screen back out; the action runs when it is clear.
    void FadeScreenOut(float duration);
    void FadeScreenOut(float duration, Action action);

    // A pooled glow under the cell at (0, 0.37, 0), scale 1.1, playing; null without one.
    Level10FX* AttachLevel10FX(Marvolt::Brickmoor::Cell* cell);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The fade screen, or null with the warning "FadeScreenFX object not found".
    FadeScreen* Fade() const;
};
