// Shows the push reward window for "{coins = 100 ; rare = 2}" in the game's window frame, saves
// the picture and checks what it shows: the coins' row on top (its paper, the gold coin, the
// count's ink), the rare cards' row under it (the blue card), no row where the common cards and
// the crystals would stand, and the green claim button; then clicks the claim button and checks
// that the coins came at once and the chest popup was asked for with the cards.
//
//   push_reward_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "ChestPopupScene.h"
#include "chests/PushRewardWindow.h"
#include "foundation/MainThreadHelper.h"
#include "heroes/HeroesController.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/WindowManager.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Percent;

namespace {

// The row's paper (kit's cream_dark, 242 220 174) against the window's (255 243 214).
bool RowPaper(const uint8_t* p) { return p[0] > 225 && p[1] > 200 && p[1] < 232 && p[2] > 150 && p[2] < 195; }
bool Gold(const uint8_t* p) { return p[0] > 200 && p[1] > 140 && p[2] < 120; }
bool Blue(const uint8_t* p) { return p[2] > 150 && p[2] > p[0] + 50; }
bool Ink(const uint8_t* p) { return p[0] < 120 && p[1] < 100 && p[2] < 90; }
bool Green(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "push_reward_screenshot", 7))
        return rc;
    const std::string path = argv[1];
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    camera->gameObject()->AddComponent<TouchCamera>();
    Marvolt::MainThreadHelper::Instance()->Init();
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    PushRewardWindow::Register();
    chests_testing::InstallChestPopup({}, {PushRewardWindow::TemplateName});
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    testing_support::PlayFrames(3);

    Checker check;
    StatisticsController::Instance().PushRewardParams = "{coins = 100 ; rare = 2}";
    WindowManager::Open(WindowID::PushRewardWindow, nullptr);
    testing_support::PlayFrames(60);
    auto* window = dynamic_cast<PushRewardWindow*>(WindowManager::Get(WindowID::PushRewardWindow));
    check.Expect(window && WindowManager::Opened() == WindowID::PushRewardWindow, "the window has opened");
    if (!window)
        return 1;
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;

    // The rows' places, from the window's own.
    const engine::Vector3 at = window->transform()->position();
    auto place = [&](size_t row, float x) {
        return engine::Vector3{at.x + x, at.y + PushRewardWindow::RowY[row], at.z};
    };
    auto share = [&](engine::Vector3 centre, float halfWidth, float halfHeight,
                     bool (*accept)(const uint8_t*)) {
        return testing_support::FractionOf(shot, shot.BoxOf(*camera, centre, halfWidth, halfHeight), accept);
    };
    const double coinsPaper = share(place(0, 3.0f), 0.4f, 0.3f, RowPaper);
    check.Expect(coinsPaper > 0.6, "the coins' row on top: " + Percent(coinsPaper));
    const double coin = share(place(0, -2.75f), 0.25f, 0.25f, Gold);
    check.Expect(coin > 0.4, "its gold coin: " + Percent(coin));
    const double count = share(window->CoinText->transform()->position(), 0.5f, 0.25f, Ink);
    check.Expect(count > 0.05, "its count's ink: " + Percent(count));
    const double description = share(window->CoinDescText->transform()->position(), 1.2f, 0.2f, Ink);
    check.Expect(description > 0.05, "its description's ink: " + Percent(description));
    const double cardsPaper = share(place(1, 3.0f), 0.4f, 0.3f, RowPaper);
    check.Expect(cardsPaper > 0.6, "the rare cards' row under it: " + Percent(cardsPaper));
    const double card = share(place(1, -2.75f), 0.2f, 0.25f, Blue);
    check.Expect(card > 0.4, "its blue card: " + Percent(card));
    for (size_t row : {2u, 3u}) {
        const double none = share(place(row, 0), 3.0f, 0.4f, RowPaper);
        check.Expect(none < 0.1, "no row " + std::to_string(row) + ": " + Percent(none));
    }
    const double button = share(window->ClaimButton->transform()->position(), 1.2f, 0.3f, Green);
    check.Expect(button > 0.4, "the green claim button: " + Percent(button));

    bool chestPopup = false;
    for (auto* event : {&PopupManager::Opening(), &PopupManager::OnOpen()})
        event->Add([&](PopupID id) { chestPopup = chestPopup || id == PopupID::ChestPopup; });
    const int coins = Store::Instance().AllCoin();
    testing_support::ClickAt(*camera, window->ClaimButton->transform()->position(), 2);
    check.Expect(Store::Instance().AllCoin() - coins == 100, "the claim credited the coins at once");
    check.Expect(chestPopup || PopupManager::IsExistOnQueue(PopupID::ChestPopup),
                 "the claim asked for the chest popup");
    check.Expect(WindowManager::IsOpen(WindowID::PushRewardWindow), "the window waits for the popup");
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The push reward window's picture is wrong."
                                       : "The push reward window shows the coins and the rare cards.");
    return check.failures ? 1 : 0;
}
