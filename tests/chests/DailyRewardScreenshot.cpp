// Shows the daily reward window in reward mode on day 4 in the game's window frame, once the
// day's sticker has dropped, saves the picture and checks what it shows: the check boxes of
// days 1-3, the gold light round day 4, the stickers of days 5-7 in their kinds' colours and
// none left on days 1-4, and the green claim button.
//
//   daily_reward_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "DailyRewardScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "heroes/HeroesController.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// The colours of tools/art/make_reward_pictures.py.
const Rgb Green{92, 200, 90}, Orange{255, 159, 28}, Blue{58, 143, 232}, Purple{154, 90, 224},
    Red{233, 79, 79}, Gold{255, 230, 128};

Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world, int half = 3) {
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - half, y - half, x + half + 1, y + half + 1);
}

double Dist(const Rgb& a, const Rgb& b) { return testing_support::Distance(a, b); }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "daily_reward_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    Marvolt::MainThreadHelper::Instance()->Init();
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    daily_testing::InstallPool();
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    DailyRewardController::Instance().SetCurrentDayIndex(3);
    testing_support::PlayFrames(3);

    Checker check;
    WindowManager::Open(WindowID::DailyRewardWindow,
                        std::make_shared<Marvolt::UI::ViewParam>("Reward", true));
    // The opening, then the sticker's 2.5 s drop.
    testing_support::PlayFrames(60 + 160);
    auto* window = dynamic_cast<DailyRewardWindow*>(WindowManager::Get(WindowID::DailyRewardWindow));
    check.Expect(window && WindowManager::Opened() == WindowID::DailyRewardWindow &&
                     window->DailyRewardItems.size() == 7,
                 "the daily reward window has opened with its seven days");
    if (!window || window->DailyRewardItems.size() != 7)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;

    const Rgb stickerColours[7] = {Orange, Green, Orange, Purple, Orange, Blue, Red};
    for (int i = 0; i < 7; ++i) {
        const DailyRewardView& day = *window->DailyRewardItems[static_cast<size_t>(i)];
        const std::string name = "day " + std::to_string(i + 1);
        // The check box's disc, beside its tick.
        const Rgb box =
            At(shot, *camera, day.CheckBox->transform()->position() + engine::Vector3{0.15f, -0.12f, 0}, 1);
        if (i < 3)
            check.Expect(Dist(box, Green) < 50, name + " is checked: " + testing_support::ToText(box));
        else
            check.Expect(Dist(box, Green) > 90, name + " is not checked: " + testing_support::ToText(box));
        // The sticker's ribbon, left of its text.
        const float left = i == 6 ? -1.2f : -0.95f;
        const Rgb ribbon =
            At(shot, *camera, day.transform()->position() + engine::Vector3{left, -1.05f, 0}, 2);
        if (i > 3)
            check.Expect(Dist(ribbon, stickerColours[i]) < 60,
                         name + " wears its sticker " + testing_support::ToText(stickerColours[i]) + ": " +
                             testing_support::ToText(ribbon));
        else
            check.Expect(Dist(ribbon, stickerColours[i]) > 90,
                         name + " wears no sticker: " + testing_support::ToText(ribbon));
    }
    // Above day 4's plate the gold light shines; above day 5's only the paper shows.
    const auto above = [&](int day) {
        return At(shot, *camera,
                  window->DailyRewardItems[static_cast<size_t>(day)]->transform()->position() +
                      engine::Vector3{0, 1.5f, 0},
                  4);
    };
    const Rgb lit = above(3), unlit = above(4);
    // The gold light takes the blue out of the paper.
    check.Expect(Dist(lit, Gold) < Dist(unlit, Gold) && lit[2] + 60 < unlit[2],
                 "day 4 is lit: " + testing_support::ToText(lit) + " beside " +
                     testing_support::ToText(unlit));
    const Rgb claim =
        At(shot, *camera, window->ClaimButton->transform()->position() + engine::Vector3{-1.2f, 0.3f, 0});
    check.Expect(claim[1] > 150 && claim[1] > claim[0] + 60 && claim[1] > claim[2] + 60,
                 "the claim button is green " + testing_support::ToText(claim));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The daily reward picture is wrong."
                                       : "The daily reward picture shows day 4 on offer.");
    return check.failures ? 1 : 0;
}
