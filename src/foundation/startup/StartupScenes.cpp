/*
 * Builds the splash and loading scenes in code and registers them by name, together with the game
 * scene's own builder. Each builder creates an inactive root, hangs its camera, pictures and fade
 * beneath it, adds the component that runs the scene and fills that component's references. The
 * root is switched on last, so nothing beneath it goes live half wired. The two cameras differ in
 * depth, 5 for the splash and 10 for loading, which puts the loading screen on top while both
 * exist.
 */
#include "foundation/startup/StartupScenes.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "foundation/FadeScreen.h"
#include "foundation/SceneObjectExtention.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/LoadingSequence.h"
#include "foundation/startup/Processing.h"
#include "foundation/startup/SplashScreen.h"
#include "ui/LoadingProcess.h"
#include "ui/TemplateParts.h"

namespace Marvolt::Brickmoor::Startup {

namespace {

using UI::TemplateParts::Child;
using UI::TemplateParts::Label;
using UI::TemplateParts::Picture;
using UI::TemplateParts::Sliced;

// No drawn picture stands behind this name: MakeFade defines it as plain white, so the renderer's
// colour alone decides what the fade shows.
constexpr const char* FadeSprite = "Startup/fade";
constexpr const char* FadeLayer = "Dialogs";
const engine::Color Night{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"

// Stands the camera at z -10, in front of pictures placed around z 0 to 5. The size is half the
// visible height: 9.6 shows the 19.2 units of the portrait screen.
engine::Camera* MakeCamera(engine::GameObject* go, float size, float depth, uint32_t mask, bool clear) {
    go->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = size;
    camera->depth = depth;
    camera->cullingMask = mask;
    camera->clearColor = clear;
    camera->backgroundColor = Night;
    return camera;
}

// A full-screen fade picture of the colour at the alpha.
FadeScreen* MakeFade(engine::GameObject* parent, engine::Color color) {
    engine::SortingLayers::Define(FadeLayer);
    // Both scenes come through here, so the sprite is defined only if an earlier call has not done
    // it.
    if (!engine::Sprites::IsDefined(FadeSprite))
        engine::Sprites::Define(
            {FadeSprite, 1, 1, engine::SpriteShape::Solid, engine::Color::White(), "", 0});
    auto* go = parent ? Child(parent, "FadeScreen", {0, 0, -1}) : engine::GameObject::Create("FadeScreen");
    // Far larger than the 10.8 x 19.2 units of the portrait screen, so the edges stay covered on
    // wider or taller displays too.
    go->transform()->SetLocalScale({40, 60, 1});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = FadeSprite;
    sprite->sortingLayerName = FadeLayer;
    sprite->sortingOrder = 100;
    auto* fade = go->AddComponent<FadeScreen>();
    // Written after the FadeScreen is added, so this is the colour that stands when the fade is
    // handed back.
    sprite->color = color;
    return fade;
}

void BuildSplash(engine::Scene&) {
    auto* root = engine::GameObject::Create("Splash", nullptr, false);
    auto* cameraObject = Child(root, "SplashCamera");
    engine::Camera* camera = MakeCamera(cameraObject, 9.6f, 5, engine::LayerMask::Everything, true);
    Picture(Child(root, "Background", {0, 0, 5}), "Splash/background", 0, "Background");
    engine::SpriteRenderer* maker =
        Picture(Child(root, "VornLogo", {0, 0.8f, 0}), "Splash/maker_logo", 1, "Background");
    engine::SpriteRenderer* publisher =
        Picture(Child(root, "TesselLogo", {0, -7.6f, 0}), "Splash/publisher_logo", 1, "Background");
    // White at alpha 0: the splash starts uncovered.
    FadeScreen* fade = MakeFade(root, {1, 1, 1, 0});

    auto* splash = root->AddComponent<SplashScreen>();
    splash->Camera = camera;
    splash->fadeScreen = fade;
    splash->VornLogo = maker;
    splash->TesselLogo = publisher;
    root->SetActive(true);
}

void BuildLoading(engine::Scene&) {
    // The loading camera's mask holds this layer alone, so whatever it should draw must be on it.
    const int layer = engine::LayerMask::NameToLayer("Fade");
    auto* root = engine::GameObject::Create("Loading", nullptr, false);
    engine::Camera* camera =
        MakeCamera(Child(root, "LoadingCamera"), 9.6f, 10, engine::LayerMask::GetMask({"Fade"}), true);
    // The camera starts switched off, so building the scene does not yet cover what is on screen;
    // the LoadingSequence gets it by reference below.
    camera->SetEnabled(false);
    Picture(Child(root, "Background", {0, 0, 5}), LoadingBackgroundSprite, 0, "Background");
    engine::SpriteRenderer* logo = Picture(Child(root, "Logo", {0, 4.2f, 0}), "logo_share", 1, "Background");

    // One parent for the hint panel, the hint and the spinner, so the sequence can handle them as
    // a single object.
    auto* bottom = Child(root, "BottomContent", {0, -3.6f, 0});
    Sliced(Child(bottom, "HintPanel"), "Loading/hint_panel", {9.4f, 2.2f}, 1, "Background");
    auto* hints = bottom->AddComponent<Loading::Processing>();
    hints->textMesh =
        Label(Child(bottom, "Hint", {0, 0, -0.1f}), 0.46f, {58, 42, 34, 255}, 2, 8.6f, {}, "Background");
    auto* spinner = LoadingProcess::Build(bottom->transform());
    // Relative to the bottom content: -3.6 - 2.1 puts the spinner at y -5.7 on the screen.
    spinner->transform()->SetLocalPosition({0, -2.1f, -0.1f});

    // Opaque from the start, unlike the splash's fade: the loading screen stays hidden behind the
    // night colour until the fade is changed.
    FadeScreen* fade = MakeFade(root, Night);

    auto* loading = root->AddComponent<Loading::LoadingSequence>();
    loading->Camera = camera;
    loading->LogoSprite = logo;
    loading->fadeScreen = fade;
    loading->BottomContent = bottom;
    // Has to follow the building of the whole tree: a picture left on another layer would be
    // missed by the loading camera.
    EngineExtention::SceneObjectExtention::SetLayer(root, layer);
    root->SetActive(true);
}

} // namespace

// Only hands over the builders, so it must run before the first scene is loaded by name.
void RegisterScenes() {
    engine::SceneManager::Register("Splash", BuildSplash);
    engine::SceneManager::Register("Loading", BuildLoading);
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
}

} // namespace Marvolt::Brickmoor::Startup
