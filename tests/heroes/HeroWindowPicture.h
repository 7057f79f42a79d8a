#pragma once
// What the hero windows' window tests share: the heroes and the pool made ready under the
// game's window and popup frames, and the look of a Rare hero's page (the blue background and
// plate, the hero's face).

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "heroes/HeroFigure.h"
#include "heroes/HeroTemplates.h"
#include "heroes/HeroWindow.h"
#include "heroes/HeroesController.h"
#include "screens/MentorPopups.h"
#include "support/WindowPicture.h"
#include "ui/ScreenFrames.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace hero_pictures {

using testing_support::Image;
using testing_support::Rgb;

inline Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world, int half = 3) {
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - half, y - half, x + half + 1, y + half + 1);
}

inline bool Blue(const Rgb& c) { return c[2] > 150 && c[2] > c[0] + 70 && c[2] > c[1] + 20; }

// The face of Hero09 (tools/art/make_hero_pictures.py): its skin, a quarter unit above the
// picture's middle at full size.
inline const Rgb Skin{245, 207, 168};

inline engine::Vector3 Face(const HeroFigure& figure) {
    const engine::Transform* picture = figure.picture->transform();
    return picture->position() + engine::Vector3{0, 0.25f * picture->lossyScale().y + 0.05f, 0};
}

// The heroes, a pool of the given templates (none made ahead) with its popup and window
// lists, and the game's window and popup frames; then a few frames.
inline void PrepareHeroWindows(std::initializer_list<const char*> templates,
                               std::initializer_list<const char*> popups,
                               std::initializer_list<const char*> windows) {
    Marvolt::MainThreadHelper::Instance()->Init();
    HeroesController& heroes = HeroesController::Instance();
    heroes.Preload();
    heroes.Initialize();
    HeroTemplates::Register();
    MentorPopups::Register();
    nlohmann::json objects = nlohmann::json::array();
    for (const char* name : templates)
        objects.push_back({{"template", name}, {"count", 0}});
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        {{"objects", objects}, {"PopupList", popups}, {"WindowList", windows}}));
    Marvolt::PoolObjects::Instance().Init(nullptr);
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    for (int i = 0; i < 3; ++i)
        engine::Engine::Frame(1.0f / 60.0f);
}

// A hero window on a Rare hero's page: its background and plate are blue and the figure
// shows the hero's face.
inline void ExpectRarePage(testing_support::Checker& check, const Image& shot, const engine::Camera& camera,
                           const HeroWindow& window, const HeroFigure& figure) {
    const engine::Vector3 flat = window.CrystalBackground->transform()->position();
    const Rgb corner = At(shot, camera, flat + engine::Vector3{-3.7f, -4.9f, 0});
    check.Expect(Blue(corner), "the Rare page's background is blue: " + testing_support::ToText(corner));
    const Rgb plate =
        At(shot, camera, window.RarityPlate->transform()->position() + engine::Vector3{-1.2f, 0, 0});
    check.Expect(Blue(plate), "the Rare plate is blue: " + testing_support::ToText(plate));
    const Rgb face = At(shot, camera, Face(figure), 2);
    check.Expect(testing_support::Distance(face, Skin) < 45,
                 "the hero's picture shows its face " + testing_support::ToText(face));
}

} // namespace hero_pictures
