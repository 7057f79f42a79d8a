#include "GameScenes.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/Sprites.h"
#include "foundation/startup/GameScene.h"
#include "screens/EffectTemplates.h"

namespace brickmoor_app {

namespace {

// The first scene: a portrait camera over the procedural background.
void BuildSplash(engine::Scene&) {
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = {0.16f, 0.22f, 0.36f, 1};

    engine::Sprites::Define(
        {"splash_background", 10.8f, 19.2f, engine::SpriteShape::Solid, {0.2f, 0.3f, 0.5f, 1}, "", 0});
    auto* bg = engine::GameObject::Create("Background");
    auto* sr = bg->AddComponent<engine::SpriteRenderer>();
    sr->sprite = "splash_background";
    sr->sortingLayerName = "Background";

    // The game screen's effects (click sparks, texts, fades, blur) and the confetti, for the run.
    EffectTemplates::Install();
}

} // namespace

void RegisterScenes() {
    engine::SceneManager::Register("Splash", BuildSplash);
    engine::SceneManager::Register(Marvolt::Brickmoor::Startup::GameScene::Name,
                                   &Marvolt::Brickmoor::Startup::GameScene::Build);
}

std::string SceneNamed(const std::string& name) {
    for (const char* known : {"Splash", Marvolt::Brickmoor::Startup::GameScene::Name})
        if (name.size() == std::strlen(known) &&
            std::equal(name.begin(), name.end(), known, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return known;
    return {};
}

const char* FirstScene() { return "Splash"; }

} // namespace brickmoor_app
