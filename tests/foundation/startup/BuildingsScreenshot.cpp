// The buildings window over the game scene in a window: the player has reached the building
// levels 10 to 12 (12 for the first time), the others not. The picture shows the level-10
// building in its colours on the first card with its green upgrade button, the new badge on
// the third card, and on the fourth (level 13, not reached) the building's dark silhouette
// with the grey button of a locked card.
//
//   buildings_screenshot FILE.png     (needs a display: run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/startup/GameSceneWindow.h"
#include "heroes/BuildCard.h"
#include "heroes/BuildingsController.h"
#include "heroes/UIBuildings.h"
#include "services/StatisticsController.h"
#include "support/window/WindowTest.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// Strict on the red channel with low green and blue, so (200, 60, 50) counts and an orange such as
// (220, 140, 40) does not. It serves both the roof and the new badge.
bool Red(const Rgb& p) { return p[0] > 170 && p[1] < 120 && p[2] < 110; }
// A dark blue-grey: blue must exceed red by more than 10, so (70, 80, 100) counts while a neutral
// (80, 80, 80) of the same darkness does not.
bool Slate(const Rgb& p) {
    return p[0] > 50 && p[0] < 110 && p[1] > 55 && p[1] < 115 && p[2] > 75 && p[2] < 135 && p[2] > p[0] + 10;
}
bool Green(const Rgb& p) { return p[1] > 130 && p[1] > p[0] + 60 && p[1] > p[2] + 80; }
// A light, warm grey: red leads blue by 11 to 69 and green stays below red + 5. (200, 190, 170)
// counts; pure white fails because its channels are equal, and the green of an upgrade button
// fails on the last test.
bool Greyish(const Rgb& p) {
    return p[0] > 170 && p[1] > 150 && p[2] > 130 && p[0] - p[2] < 70 && p[0] - p[2] > 10 && p[1] < p[0] + 5;
}

} // namespace

int main(int argc, char** argv) {
    // A nonzero code ends the program here, before argv[1] is read.
    if (int rc = testing_support::StartWindowTest(argc, argv, "buildings_screenshot", 5))
        return rc;
    const std::string path = argv[1];
    Checker check;
    startup_testing::PastTheTutorials();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    // For exits once the scene runs: the engine stops before the singletons are reset, the same
    // order as at the normal end. It returns 1 so that a caller can write return stop().
    auto stop = [] {
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
        return 1;
    };
    // As the splash sequence preloads them.
    StatisticsController::Instance().Preload();
    BuildingsController::Instance().Preload();
    // Three levels are open and two are then marked as seen, which leaves a count of 1: level 12,
    // the third card.
    StatisticsController::Instance().Data().SetOpenLevels({10, 11, 12});
    BuildingsController::Instance().BuildingNewSeen(10);
    BuildingsController::Instance().BuildingNewSeen(11);
    check.Expect(BuildingsController::Instance().GetNewBuildingsCount() == 1, "level 12 is new");

    WindowManager::Open(WindowID::Buildings, nullptr);
    engine::Engine::Run(90);
    auto* window = WindowManager::Get<UIBuildings>(WindowID::Buildings);
    check.Expect(window && WindowManager::IsOpen(WindowID::Buildings), "the buildings window is open");
    // Cards 0 to 3 are indexed below without another check, so any other card count ends the run
    // here.
    if (!window || window->BuildCards().size() != 15)
        return stop();
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return stop();

    // The percentage of pixels in a box around the part that the colour test accepts; the half
    // sizes are in world units. A box of 40 by 20 pixels with 400 accepted gives 50. The lower
    // bound of 1 on the area keeps an empty box from dividing by zero.
    auto share = [&](const engine::Component* part, float halfWidth, float halfHeight, auto accept) {
        const Image::Box box = shot.BoxOf(*cam, startup_testing::WorldAt(part), halfWidth, halfHeight);
        const int area = std::max(1, (box[2] - box[0]) * (box[3] - box[1]));
        return 100.0 * shot.Count(box, accept) / area;
    };
    BuildCard* first = window->BuildCards()[0].get();
    BuildCard* third = window->BuildCards()[2].get();
    BuildCard* fourth = window->BuildCards()[3].get();
    // The roof is a small part of the sampled box, hence a limit far below those for the
    // silhouette and the buttons.
    const double roof = share(first->BuildSprite.get(), 0.7f, 0.7f, Red);
    check.Expect(roof > 4,
                 "the level-10 building's red roof on the first card (" + std::to_string(roof) + " %)");
    const double silhouette = share(fourth->BuildSprite.get(), 0.6f, 0.6f, Slate);
    check.Expect(silhouette > 35, "the level-13 building's dark silhouette on the fourth card (" +
                                      std::to_string(silhouette) + " %)");
    const double green = share(first->UpgradeButton.get(), 1.2f, 0.3f, Green);
    check.Expect(green > 50, "the first card's green upgrade button (" + std::to_string(green) + " %)");
    const double grey = share(fourth->UpgradeButton.get(), 1.2f, 0.3f, Greyish);
    check.Expect(grey > 40, "the fourth card's grey locked button (" + std::to_string(grey) + " %)");
    // The grey check alone would pass with 45 % grey and the rest green, so the same box is also
    // tested for the absence of green.
    const double greenOnFourth = share(fourth->UpgradeButton.get(), 1.2f, 0.3f, Green);
    check.Expect(greenOnFourth < 2,
                 "no green on the locked button (" + std::to_string(greenOnFourth) + " %)");
    const double badge = share(third->NewSprite->transform(), 0.35f, 0.12f, Red);
    check.Expect(badge > 40, "the new badge on the third card (" + std::to_string(badge) + " %)");
    // The counterpart of the badge check: the same box and colour on the level-11 card, which was
    // marked as seen, must stay nearly empty.
    const double noBadge = share(window->BuildCards()[1]->NewSprite->transform(), 0.35f, 0.12f, Red);
    check.Expect(noBadge < 5, "no new badge on the second card (" + std::to_string(noBadge) + " %)");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "buildings window test FAILED" : "buildings window test passed");
    return check.failures ? 1 : 0;
}
