// Shows the back-home reward window in the game's window frame with its drawn pair, saves the
// picture and checks what it shows: the first reward's badge at the left and the second's
// sign at the right in their colours, the two counts under them, and the green claim button.
//
//   back_home_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "chests/BackHomeRewardWindow.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// The signs' colours of tools/art/make_reward_pictures.py: the boosters' badges and the
// coin's and crystal's faces.
const std::map<MovieRewardType, Rgb> Signs = {{MovieRewardType::Shuffle, {154, 90, 224}},
                                              {MovieRewardType::Change, {255, 159, 28}},
                                              {MovieRewardType::Destroy, {233, 79, 79}},
                                              {MovieRewardType::Soft, {250, 196, 40}},
                                              {MovieRewardType::Hard, {60, 170, 240}}};

Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world, int half = 3) {
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - half, y - half, x + half + 1, y + half + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "back_home_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    Marvolt::MainThreadHelper::Instance()->Init();
    BackHomeRewardWindow::Register();
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        {{"objects", nlohmann::json::array()}, {"WindowList", {BackHomeRewardWindow::TemplateName}}}));
    Marvolt::PoolObjects::Instance().Init(nullptr);
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    engine::Random::InitState(3);
    testing_support::PlayFrames(3);

    Checker check;
    WindowManager::Open(WindowID::BackHomeRewardWindow, nullptr);
    testing_support::PlayFrames(60);
    auto* window = dynamic_cast<BackHomeRewardWindow*>(WindowManager::Get(WindowID::BackHomeRewardWindow));
    check.Expect(window && WindowManager::Opened() == WindowID::BackHomeRewardWindow,
                 "the back-home window has opened");
    if (!window)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    const BackHomeRewardElement& pair = window->Pairs[static_cast<size_t>(window->Drawn)];
    std::printf("the pair drawn: %s\n", pair.SpriteName.c_str());
    const engine::Vector3 items = window->ItemsSprite->transform()->position();
    for (int side = 0; side < 2; ++side) {
        const MovieRewardElement& element = pair.Rewards[static_cast<size_t>(side)];
        // Left of the sign's middle, clear of a booster's drawing and of the coin's star.
        const engine::Vector3 at = items + engine::Vector3{(side == 0 ? -1.6f : 1.6f) - 0.55f, 0.3f, 0};
        const Rgb seen = At(shot, *camera, at, 2);
        const Rgb want = Signs.at(element.Type);
        check.Expect(testing_support::Distance(seen, want) < 70,
                     std::string(side == 0 ? "the first" : "the second") + " reward shows its sign " +
                         testing_support::ToText(want) + ": " + testing_support::ToText(seen));
        // Its count in dark ink on the paper.
        const Marvolt::Text* count =
            side == 0 ? window->FirstItemCountText.get() : window->SecondsItemCountText.get();
        const auto box = shot.BoxOf(*camera, count->transform()->position(), 0.5f, 0.25f);
        const double ink = testing_support::FractionOf(
            shot, box, [](const uint8_t* p) { return p[0] < 110 && p[1] < 100 && p[2] < 100; });
        check.Expect(ink > 0.05,
                     count->TextValue() + " stands under it: " + testing_support::Percent(ink) + " ink");
    }
    const Rgb claim =
        At(shot, *camera, window->ClaimButton->transform()->position() + engine::Vector3{-1.2f, 0.3f, 0});
    check.Expect(claim[1] > 150 && claim[1] > claim[0] + 40 && claim[1] > claim[2] + 40,
                 "the claim button is green " + testing_support::ToText(claim));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n",
                check.failures ? "The back-home picture is wrong." : "The back-home picture shows its pair.");
    return check.failures ? 1 : 0;
}
