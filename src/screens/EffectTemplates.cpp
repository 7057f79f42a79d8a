/*
 * Builds the game's effect objects in code and installs them for the run. Effects hangs the
 * sparks, stars, level-up texts, fade and blur on one root and stores each in the VisualEffect
 * that the rest of the game uses. Confetti builds the rain and the slips under the parent it is
 * given, and is called from the Confetti object's Initialize. Install ties the two together and
 * builds a VisualEffect only when the world has none. Both roots are switched on after their parts
 * are set up.
 */
#include "screens/EffectTemplates.h"

#include "board/CameraShake.h"
#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Particles.h"
#include "engine/Rendering.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/FadeScreen.h"
#include "screens/Confetti.h"
#include "screens/ConfettiEffector.h"
#include "screens/TextLevelUp.h"
#include "screens/VisualEffect.h"
#include "text/Text.h"
#include "ui/Blur.h"

#include <string>

namespace {

// Drawing places: the texts over the board's pieces, the sparks and the confetti over
// every window and popup, the fade over everything.
constexpr const char* TextLayer = "Effects";
constexpr const char* OverScreensLayer = "Tutorial";
constexpr const char* FadeLayer = "Dialogs";
constexpr const char* FadeSprite = "FX/white";

engine::GameObject* Child(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent);
}

// Sets only the picture and the drawing place; how the pieces move is left to the caller.
engine::ParticleSystem* Particles(engine::GameObject* go, const char* sprite, const char* layer, int order) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->sprite = sprite;
    p->sortingLayerName = layer;
    p->sortingOrder = order;
    return p;
}

Marvolt::Text* Label(engine::GameObject* go, Marvolt::Color32 color, int order) {
    auto* text = go->AddComponent<Marvolt::Text>();
    text->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSans"));
    text->style = engine::FontStyle::Bold;
    text->size = 1.1f;
    text->anchor = 4;
    text->color = color;
    text->MeshRender()->sortingLayerName = TextLayer;
    text->MeshRender()->sortingOrder = order;
    return text;
}

} // namespace

VisualEffect* EffectTemplates::Effects(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("VisualEffect", parent, false);
    auto* effects = root->AddComponent<VisualEffect>();
    effects->cameraShake = root->AddComponent<CameraShake>();

    auto* click = Particles(Child("ClickFX", root->transform()), "FX/spark", OverScreensLayer, 10);
    click->duration = 0.1f;
    // Nothing is emitted steadily: the 14 sparks of a click come in one burst.
    click->emissionRate = 0;
    click->burstCount = 14;
    click->startLifetime = 0.45f;
    click->startSpeed = 4;
    click->startSize = 0.45f;
    click->gravity = 6;
    click->startSpread = 180;
    click->startSpin = 180;
    click->shapeScale = {0.3f, 0.3f, 1};
    effects->clickFX = click;

    auto* stars = Particles(Child("Destroy24LevelBuilding", root->transform()), "FX/star", "Popup", 20);
    stars->duration = 0.3f;
    // At 40 a second, 0.3 seconds add about 12 stars to the burst of 30.
    stars->emissionRate = 40;
    stars->burstCount = 30;
    stars->startLifetime = 1;
    stars->startSpeed = 6;
    stars->startSize = 0.6f;
    stars->gravity = 5;
    stars->startSpread = 180;
    stars->startSpin = 240;
    stars->shapeScale = {1, 1, 1};
    effects->Destroy24LevelBuilding = stars;

    auto* textsGo = Child("LevelUpTexts", root->transform());
    for (int i = 0; i < LevelUpTextCount; ++i) {
        auto* go = Child(("LevelUpText " + std::to_string(i)).c_str(), textsGo->transform());
        Label(go, {255, 255, 255, 255}, 21);
        auto* shadow = Child("Shadow", go->transform());
        // The shadow is a child, so it moves with its text. It lies a little to the right, below
        // and behind, and its order of 20 keeps it under the white label's 21.
        shadow->transform()->SetLocalPosition({0.07f, -0.08f, 0.01f});
        Label(shadow, {58, 42, 34, 255}, 20);
    }
    effects->levelUpTextFX = textsGo->AddComponent<Marvolt::Brickmoor::FX::TextLevelUp>();

    engine::SortingLayers::Define(FadeLayer);
    // Defined only when missing, so a picture already known by this name is kept.
    if (!engine::Sprites::IsDefined(FadeSprite))
        engine::Sprites::Define(
            {FadeSprite, 1, 1, engine::SpriteShape::Solid, engine::Color::White(), "", 0});
    auto* fadeGo = Child("FadeScreen", root->transform());
    // The 1 by 1 white picture is stretched to 40 by 60 units to cover the view.
    fadeGo->transform()->SetLocalScale({40, 60, 1});
    auto* fadeSprite = fadeGo->AddComponent<engine::SpriteRenderer>();
    fadeSprite->sprite = FadeSprite;
    auto* fade = fadeGo->AddComponent<FadeScreen>();
    effects->fadeScreen = fade;

    // The blur behind windows and popups works on the camera that draws the menus and the
    // board; a scene without a camera yet gets its blur from the scene itself.
    if (engine::Camera* camera = engine::Camera::main()) {
        auto* blur = Child("Blur", root->transform())->AddComponent<Marvolt::UI::Blur>();
        blur->cameraMenu = camera;
        effects->blur = blur;
    }

    root->SetActive(true);
    fade->Reset(); // clear and put away until a fade
    return effects;
}

engine::GameObject* EffectTemplates::Confetti(engine::Transform* parent) {
    using Marvolt::Brickmoor::ConfettiEffector;
    auto* root = engine::GameObject::Create("Confetti", parent, false);
    auto* effector = root->AddComponent<ConfettiEffector>();
    // There must be a colour for each slot: the slips in slot i read paper[i], so more slots need
    // more colours. The first colour falls only in the rain, which takes all five.
    const engine::Color paper[] = {{0.91f, 0.31f, 0.31f, 1},
                                   {1, 0.79f, 0.24f, 1},
                                   {0.36f, 0.78f, 0.35f, 1},
                                   {0.23f, 0.56f, 0.91f, 1},
                                   {0.60f, 0.35f, 0.88f, 1}};
    for (int i = 0; i < ConfettiEffector::Slots; ++i) {
        // The first system is the broad rain of every colour; the others drop slips of one
        // colour each from four places across the top.
        bool rain = i == 0;
        // The rain sits on the root itself and the slips hang below it, so moving the root moves
        // them all.
        auto* go = rain ? root : Child(("Slips " + std::to_string(i)).c_str(), root->transform());
        if (!rain)
            go->transform()->SetLocalPosition({-4.8f + 3.2f * static_cast<float>(i - 1), 0.5f, 0});
        auto* p = Particles(go, "FX/confetti", OverScreensLayer, i);
        if (rain)
            p->startColors.assign(std::begin(paper), std::end(paper));
        else
            p->startColor = paper[i];
        p->loop = true;
        p->duration = 1;
        p->emissionRate = rain ? 18 : 4;
        p->burstCount = rain ? 24 : 4;
        p->startLifetime = 7;
        p->startSpeed = 2.2f;
        p->startDirection = 270;
        p->startSpread = 30;
        p->gravity = 0.45f;
        p->startSize = 0.3f;
        p->aspect = 1.8f;
        p->startSpin = 300;
        p->fadeStart = 0.8f;
        // The caps leave room even for a burst in each one-second loop: over a life of 7 seconds
        // the rain comes to (18 + 24) × 7 = 294 pieces and a slip system to (4 + 4) × 7 = 56.
        p->maxParticles = rain ? 300 : 60;
        // The rain's width is only a start, as Confetti::Initialize replaces it with the one for
        // the screen.
        p->shapeScale = {rain ? Marvolt::Brickmoor::Confetti::BaseWidth : 3.0f, 0.6f, 1};
        // The rain has to be in slot 0, because Initialize widens the first system alone.
        effector->particles[static_cast<size_t>(i)] = p;
    }
    root->SetActive(true);
    // The systems are not stopped here; Initialize stops and clears them once it has placed the
    // effect.
    return root;
}

VisualEffect* EffectTemplates::Install() {
    VisualEffect* effects = engine::FindObjectOfType<VisualEffect>();
    if (!effects) {
        effects = Effects();
        // Kept over scene loads, so a later Install finds this object again and builds no second.
        engine::DontDestroyOnLoad(effects->gameObject());
    }
    // Called whether or not the effects were new; it also ends a wait begun by Preload, and an
    // effect already in place is left as it is.
    Marvolt::Brickmoor::Confetti::Instance()->Initialize();
    return effects;
}
