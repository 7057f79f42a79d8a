// Shows the roulette window in the game's window frame, saves the picture and checks what it
// shows: the wheel's eight sectors in their colours with a slot picture on each, the lit
// bulbs round the rim and the green free-spin button; then, 2.5 s into a spin, a second
// picture (FILE-spin.png): the button gone, the wheel turned and the gold sector fading in
// under the pointer.
//
//   roulette_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "RouletteScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "heroes/HeroesController.h"
#include "store/Store.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// The sectors' colours from the top, clockwise (tools/art/make_roulette_pictures.py).
const std::vector<Rgb> Sectors = {{58, 143, 232}, {154, 90, 224}, {233, 79, 79},   {92, 200, 90},
                                  {255, 159, 28}, {47, 185, 176}, {239, 111, 176}, {246, 208, 46}};

// The point of the wheel at a radius and an angle (degrees clockwise from the top) of the
// wheel's own picture, as it stands now.
engine::Vector3 OnWheel(const RouletteWindow& window, float radius, float degrees) {
    const engine::Transform* wheel = window.RouleteTransform.get();
    const float a = (degrees - wheel->eulerZ()) * 3.14159265f / 180.0f;
    const engine::Vector3 c = wheel->position();
    return {c.x + radius * std::sin(a), c.y + radius * std::cos(a), 0};
}

Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world, int half = 3) {
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - half, y - half, x + half + 1, y + half + 1);
}

bool Near(const Rgb& a, const Rgb& b, double by) { return testing_support::Distance(a, b) < by; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "roulette_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    const std::string spinPath = testing_support::Beside(path, "-spin");
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    Marvolt::MainThreadHelper::Instance()->Init();
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    roulette_testing::InstallPool();
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    RouletteController::Instance().SetIsRouletteTutorialComplete(true);
    testing_support::PlayFrames(3);

    Checker check;
    WindowManager::Open(WindowID::RouletteWindow, nullptr);
    testing_support::PlayFrames(60);
    auto* window = dynamic_cast<RouletteWindow*>(WindowManager::Get(WindowID::RouletteWindow));
    check.Expect(window && WindowManager::Opened() == WindowID::RouletteWindow,
                 "the roulette window has opened");
    if (!window)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;

    // Each sector shows its colour between the slot's picture and the hub.
    for (size_t i = 0; i < Sectors.size(); ++i) {
        const Rgb seen = At(shot, *camera, OnWheel(*window, 1.15f, 45.0f * static_cast<float>(i) + 12), 2);
        check.Expect(Near(seen, Sectors[i], 45), "sector " + std::to_string(i + 1) + " shows " +
                                                     testing_support::ToText(Sectors[i]) + ": " +
                                                     testing_support::ToText(seen));
    }
    // A slot picture on each sector: little of its box shows the bare sector's colour.
    int slots = 0;
    for (size_t i = 0; i < window->RouleteRewardItems.size(); ++i) {
        const RouletteRewardItem& item = *window->RouleteRewardItems[i];
        size_t sector = 0;
        while (sector < 8 && window->ParentsList[sector].get() != item.transform()->parent())
            ++sector;
        if (sector == 8)
            continue;
        const auto box = shot.BoxOf(*camera, item.ItemSprite->transform()->position(), 0.35f, 0.35f);
        const double bare = testing_support::FractionOf(shot, box, [&](const uint8_t* p) {
            return Near(Rgb{static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])},
                        Sectors[sector], 30);
        });
        slots += bare < 0.5 ? 1 : 0;
        std::printf("slot %zu (%s) on sector %zu: %s of its box the bare sector\n", i,
                    RouletteRewardTypeName(item.Data.Type), sector + 1,
                    testing_support::Percent(bare).c_str());
    }
    check.Expect(slots == 8, "a slot picture stands on every sector: " + std::to_string(slots) + " of 8");
    // The bulbs round the rim, each lit (bright yellow) or, between the two halves of a blink,
    // unlit (dim brown); many of them lit.
    int lit = 0, unlit = 0;
    for (const auto& light : window->RouletteLights) {
        const Rgb seen = At(shot, *camera, light->transform()->position(), 2);
        if (seen[0] > 220 && seen[1] > 190 && seen[2] < 140)
            ++lit;
        else if (seen[0] < 190 && seen[1] < 160 && seen[2] < 120)
            ++unlit;
        else
            std::printf("a bulb neither lit nor unlit: %s\n", testing_support::ToText(seen).c_str());
    }
    const int bulbs = static_cast<int>(window->RouletteLights.size());
    check.Expect(bulbs == 16 && lit + unlit == bulbs && lit >= bulbs / 4,
                 "the rim's 16 bulbs blink: " + std::to_string(lit) + " lit, " + std::to_string(unlit) +
                     " unlit of " + std::to_string(bulbs));
    const Rgb button =
        At(shot, *camera, window->SpinButton->transform()->position() + engine::Vector3{-1.6f, 0.3f, 0});
    check.Expect(button[1] > 150 && button[1] > button[0] + 40 && button[1] > button[2] + 40,
                 "the spin button is green " + testing_support::ToText(button));
    check.Expect(window->SpinLabel->TextValue().find("(3/3)") != std::string::npos,
                 "the button offers the free spin: " + window->SpinLabel->TextValue());
    // Beside the pointer, in the top sector, clear of the slot's picture there.
    const engine::Vector3 top = OnWheel(*window, 2.75f, window->RouleteTransform->eulerZ() + 15);

    // A paid spin, 2.5 s in.
    Store::Instance().BuyCrystal(10, "test", AccrualType::Earned);
    window->PaidSpin();
    testing_support::PlayFrames(150);
    check.Expect(window->SpineAnimationInProgress(), "the wheel turns");
    Image spin;
    if (!testing_support::DrawAndReadFrame(spinPath.c_str(), spin, check))
        return 1;
    const Rgb seen = At(spin, *camera, top, 3);
    const float alpha = window->GoldRouletteSector->color.a;
    check.Expect(alpha > 0.3f && alpha < 1, "the gold sector is fading in: alpha " + std::to_string(alpha));
    // The sector of the wheel's picture at that point now, and how it looks bare.
    const float angle = std::fmod(window->RouleteTransform->eulerZ() + 15 + 22.5f, 360.0f);
    const Rgb bare = Sectors[static_cast<size_t>((angle < 0 ? angle + 360 : angle) / 45) % 8];
    const Rgb gold{255, 201, 60};
    check.Expect(testing_support::Distance(seen, gold) < testing_support::Distance(bare, gold) - 50,
                 "the top sector under the pointer turns gold: " + testing_support::ToText(seen) + " over " +
                     testing_support::ToText(bare));
    const Rgb buttonGone =
        At(spin, *camera, window->SpinButton->transform()->position() + engine::Vector3{-1.6f, 0.3f, 0});
    check.Expect(!Near(buttonGone, button, 30), "the spin button is hidden while the wheel turns");
    check.Expect(std::fabs(window->RouleteTransform->eulerZ()) > 30, "the wheel has turned");
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The roulette pictures are wrong."
                                       : "The roulette pictures show the wheel.");
    return check.failures ? 1 : 0;
}
