// Shows the missions side menu above the tab bar with Easy in progress (12 of its 30 steps),
// Normal complete and Hard coming soon after a change, saves the picture and checks what each
// plate shows: the plates' pictures, the Easy bar's fill up to its share and its count, the
// tasks' ink, Normal's chest with the green claim button, Hard's timer and watch button with no
// chest; the wood plate pinned above the tab bar over the track's foot. Then scrolls to the end
// and checks a second picture (FILE-scrolled.png): the plate riding with the content, the
// track's foot shown above it and the background moved by the parallax.
//
//   missions_screen_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "missions/DescriptionView.h"
#include "missions/MissionSpecialView.h"
#include "missions/MissionView.h"
#include "missions/Missions.h"
#include "missions/RewardClaimView.h"
#include "missions/UISideMissions.h"
#include "missions/UseShuffle.h"

#include "board/Board.h"
#include "board/StepEventArgs.h"
#include "gameui/ProgressBar.h"
#include "store/Store.h"
#include "store/StoreScroll.h"
#include "store/UsedShuffleEventArgs.h"

#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/TouchManager.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"

#include <chrono>
#include <cstdio>
#include <string>

using ::Missions::Difficulty;
using ::Missions::MissionView;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Percent;

namespace {

bool NavyBack(const uint8_t* p) { return p[2] > p[0] + 15 && p[0] < 80; }
bool Ink(const uint8_t* p) { return p[0] < 120 && p[1] < 100 && p[2] < 90; }
bool Green(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
// The Box chest's brown wood.
bool Brown(const uint8_t* p) {
    return p[0] > 90 && p[0] < 200 && p[1] > 50 && p[1] < 140 && p[2] < 90 && p[0] > p[2] + 50;
}
// The wooden bottom plate (kit's wood, 122 74 42).
bool Wood(const uint8_t* p) {
    return p[0] > 90 && p[0] < 160 && p[1] > 50 && p[1] < 100 && p[2] > 20 && p[2] < 70;
}
// The track's cream paper.
bool Paper(const uint8_t* p) { return p[0] > 235 && p[1] > 220 && p[2] > 180; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "missions_screen_screenshot", 45))
        return rc;
    const std::string path = argv[1];
    const std::string scrolledPath = testing_support::Beside(path, "-scrolled");
    using MissionsController = ::Missions::Missions;
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    engine::Clock::SetLocalOffset(std::chrono::seconds(0));
    engine::Clock::Freeze(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(12));
    testing_support::BlurredCameras cameras = testing_support::CamerasUnderABlur();
    engine::Camera* camera = cameras.game;
    camera->gameObject()->AddComponent<TouchCamera>();
    engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
    Tutorial::SetIsCompleted(true);
    Tutorial::SetIsEasyMissionCompleted(true);

    auto* screen = engine::GameObject::Create("Screen");
    SideMenuButtonsController::Build(screen->transform())->SetActive(true);
    UISideMissions* menu = UISideMissions::Build(engine::GameObject::Create("SideMenus")->transform(), 0);
    testing_support::PlayFrames(2);
    MissionsController::Run();
    testing_support::PlayFrames(40); // the plates' hide animation
    Checker check;
    auto slot = [](Difficulty d) {
        return MissionsController::CurrentMissions()[static_cast<size_t>(d)];
    };
    auto plate = [&](Difficulty d) {
        return menu->_views[static_cast<size_t>(d)].get();
    };

    // Easy: twelve of its thirty steps.
    StepEventArgs step;
    for (int i = 0; i < 12; ++i)
        Board::StepComplete().SafeInvoke(step);
    // Normal: a Shuffle mission, used up.
    std::shared_ptr<::Missions::Mission> normal = slot(Difficulty::Normal);
    for (int i = 0; i < 200 && !dynamic_cast<::Missions::UseShuffle*>(normal.get()); ++i)
        normal = MissionsController::Change(*normal);
    auto* shuffle = dynamic_cast<::Missions::UseShuffle*>(normal.get());
    check.Expect(shuffle != nullptr, "a Shuffle mission for the Normal slot");
    if (!shuffle)
        return 1;
    plate(Difficulty::Normal)->SetMission(shuffle);
    for (int i = 0; i < shuffle->TotalCount(); ++i)
        Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    // Hard: changed, so coming soon.
    plate(Difficulty::Hard)->_changeMissionButton->OnClick.SafeInvoke();
    testing_support::PlayFrames(45);

    MissionView* easy = plate(Difficulty::Easy);
    MissionView* complete = plate(Difficulty::Normal);
    MissionView* soon = plate(Difficulty::Hard);
    ProgressBar* bar = easy->_descriptionView->additionlDescription->progressBar.get();
    check.Expect(bar->Text().value_or("") == "12/30", "Easy counts 12/30: " + bar->Text().value_or("none"));
    check.Expect(easy->_plateSprite->sprite == "Missions/mission_panel_2", "Easy on the plate with a bar");
    check.Expect(shuffle->IsComplete() && complete->GetMission() == shuffle, "Normal is complete");
    check.Expect(soon->ComingSoon() && soon->_plateSprite->sprite == "Missions/mission_panel_3",
                 "Hard is coming soon");
    const std::string timer = soon->_comingSoonTimerText->TextValue();
    check.Expect(timer == "04:00:00", "Hard's four hours on the frozen clock: " + timer);
    check.Expect(menu->_bottomPlate->parent() == menu->_bottomPlateParent.get(),
                 "the bottom plate is pinned");

    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    auto share = [&](const Image& picture, engine::Vector3 centre, float halfWidth, float halfHeight,
                     bool (*accept)(const uint8_t*)) {
        return testing_support::FractionOf(picture, picture.BoxOf(*camera, centre, halfWidth, halfHeight),
                                           accept);
    };
    // The bar's back runs 5.2 units from its left end; the fill covers 12/30 of it.
    const engine::Vector3 barAt = bar->transform()->position();
    const double filled = share(shot, {barAt.x + 5.2f * 0.2f, barAt.y, barAt.z}, 0.6f, 0.1f, Green);
    check.Expect(filled > 0.5, "Easy's bar filled at its start: " + Percent(filled));
    const double empty = share(shot, {barAt.x + 5.2f * 0.75f, barAt.y, barAt.z}, 0.6f, 0.1f, NavyBack);
    check.Expect(empty > 0.5, "and empty past its share: " + Percent(empty));
    const double task = share(shot, easy->_descriptionView->text->transform()->position(), 1.5f, 0.2f, Ink);
    check.Expect(task > 0.04, "Easy's task in ink: " + Percent(task));
    const double chest =
        share(shot, complete->_rewardClaimView->chestSprite->transform()->position(), 0.5f, 0.3f, Brown);
    check.Expect(chest > 0.2, "Normal's Box chest: " + Percent(chest));
    const double claim = share(shot, complete->_rewardClaimView->openRewardButton->transform()->position(),
                               1.0f, 0.25f, Green);
    check.Expect(claim > 0.4, "Normal's green claim button: " + Percent(claim));
    const double noChest =
        share(shot, soon->_rewardClaimView->chestSprite->transform()->position(), 0.5f, 0.3f, Brown);
    check.Expect(noChest < 0.05, "Hard shows no chest: " + Percent(noChest));
    const double timerInk = share(shot, soon->_comingSoonTimerText->transform()->position(), 1.0f, 0.2f, Ink);
    check.Expect(timerInk > 0.05, "Hard's timer in ink: " + Percent(timerInk));
    const double watch = share(shot, soon->_watchButton->transform()->position(), 1.0f, 0.25f, Green);
    check.Expect(watch > 0.4, "Hard's green watch button: " + Percent(watch));
    const engine::Vector3 pinned = menu->_bottomPlateParent->position();
    const double wood = share(shot, pinned, 4.5f, 0.3f, Wood);
    check.Expect(wood > 0.6, "the wood plate pinned above the tab bar: " + Percent(wood));
    // The track's paper between its first two slots, a unit under its middle, lies under the pinned plate.
    auto foot = [&] {
        engine::Vector3 at = menu->SpecialView->transform()->position();
        return engine::Vector3{at.x - 1.65f, at.y - 1.0f, at.z};
    };
    const double hidden = share(shot, foot(), 0.12f, 0.1f, Paper);
    check.Expect(hidden < 0.2, "the track's foot is under the plate: " + Percent(hidden));

    const float backgroundY = menu->_backGround->transform()->localPosition().y;
    menu->_scroll->SetValue(1);
    testing_support::PlayFrames(3);
    check.Expect(menu->_bottomPlate->parent() == menu->_bottomPlateContentParent.get(),
                 "at the end the plate rides with the content");
    check.Expect(std::abs(menu->_backGround->transform()->localPosition().y - (backgroundY - 3)) < 1e-3f,
                 "the background moved by the parallax");
    Image scrolled;
    if (!testing_support::DrawAndReadFrame(scrolledPath.c_str(), scrolled, check))
        return 1;
    const double riding = share(scrolled, pinned, 4.5f, 0.3f, Wood);
    check.Expect(riding > 0.6, "the plate stands where it was pinned: " + Percent(riding));
    const double shown = share(scrolled, foot(), 0.12f, 0.1f, Paper);
    check.Expect(shown > 0.6, "the track's foot shows above it: " + Percent(shown));
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The missions screen's picture is wrong."
                            : "The missions screen shows its three plates and scrolls to the track.");
    return check.failures ? 1 : 0;
}
