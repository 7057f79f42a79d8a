#pragma once
// The blur behind windows and popups, over the one camera blur effect of the camera that
// draws the menus and the board. Each window or popup that is shown claims a blur layer when
// it opens and gives it back when it closes; the blur shows the strongest claim still held,
// so a popup that closes over an open window leaves the window's blur in place:
//
//   layer    tint                       blur   window container
//   Window   (0.4941, 0.4549, 0.53725)  6.5    drawn by the blurred camera ("Default")
//   Menu     (0.4941, 0.4549, 0.53725)  23     left as it is
//   Chest    (0.3, 0.3, 0.3)            10     drawn by the blurred camera ("Default")
//
// A stop with the Window layer also ends a Chest claim (the popup frame stops the chest
// popup's blur that way). While a Window or Chest claim is held over a window, the window is
// drawn by the blurred camera too. Each fade takes 0.2 s; a request that changes nothing
// completes at once. Without the menu camera ("Camera menu is missing") every request
// completes at once and nothing is blurred. The board's long press and booster modes use the
// elastic fades, which act only while no layer is claimed.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/GaussianBlur.h"
#include "ui/BlurLayer.h"

#include <functional>
#include <vector>

namespace Marvolt::UI {

class Blur : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float WindowBlur = 6.5f;
    static constexpr float MenuBlur = 23;
    static constexpr float ChestBlur = 10;
    static inline const engine::Color ChestColor{0.3f, 0.3f, 0.3f, 0};

    // The camera that draws the menus and the board; it carries the blur effect.
    engine::Ref<engine::Camera> cameraMenu;
    engine::Ref<engine::Camera> cameraWindow;
    engine::Ref<engine::SpriteRenderer> backgroundMenu;
    engine::Ref<engine::SpriteRenderer> backgroundWindow;
    // The strongest layer claimed.
    BlurLayer NowLayer = BlurLayer::None;

    // The scene's one blur, as the game's effects hold it; null before it is set.
    static Blur* Scene();
    // Set by the game's effects, which own the scene's blur.
    static void SetSceneProvider(std::function<Blur*()> provider);

    // Finds or adds the camera's blur effect and switches it off.
    void Start() override;

    void StartEffect(BlurLayer layer, Callback OnComplete);
    void StopEffect(BlurLayer layer, Callback OnComplete);
    // Only while no layer is claimed: k in 0..1, 0 off and 1 full.
    void FadeInElastic(float k);
    // While a layer is claimed only runs complete; else fades out, then switches the effect off.
    void FadeOutElastic(Callback complete);
    void FadeOutNow();
    void FadeOutGameOverAndConsumable();
    void StartMenuLayer(Callback OnComplete);
    void FastStartMenuLayer(Callback OnComplete);
    void FastStopMenuLayer(Callback OnComplete);
    void FastStartWindowLayer(Callback OnComplete);
    void FastStopWindowLayer(Callback OnComplete);

    // The layers claimed and not yet given back, oldest first.
    const std::vector<BlurLayer>& claims() const { return claims_; }
    ImageEffect::GaussianBlur* effect() const { return _blurCameraMenu.get(); }
    engine::Color baseColor() const { return _baseColor; }
    // A Menu claim is held (a window is shown).
    bool IsMenuLayerActive() const;

private:
    // The strongest claim, or None.
    BlurLayer Strongest() const;
    // Fades the effect in to the look of a layer; complete runs at the end of the fade.
    void FadeInLayer(BlurLayer layer, Callback complete);
    // Shows a layer's look at once (after a stronger claim has ended).
    void ShowLayerNow(BlurLayer layer);
    void FadeOutAll(Callback complete);
    // The window container is drawn by the blurred camera while a Window or Chest claim is held.
    void PlaceWindowContainer();
    void EnableEffect(bool enabled);

    engine::Ref<ImageEffect::GaussianBlur> _blurCameraMenu;
    engine::Color _baseColor{0.4941f, 0.4549f, 0.53725f, 1};
    std::vector<BlurLayer> claims_;
};

} // namespace Marvolt::UI
