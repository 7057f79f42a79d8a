// Shows the missions side menu with its free-chest track after the first chest was claimed and
// the second one's wait is over: slot 0 claimed (its chest still, the green ribbon), slot 1
// claimable (its chest over the golden round light, the green claim button), slot 2 still to
// come (the grey gift). Saves the picture and checks what it shows in each slot's place; then
// clicks the claim button and checks that the chest popup was asked for and the track moved on.
//
//   mission_track_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "missions/MissionSpecialChestView.h"
#include "missions/MissionSpecialView.h"
#include "missions/Missions.h"
#include "missions/UISideMissions.h"
#include "store/StoreScroll.h"

#include "chests/ChestEffects.h"
#include "gameui/FadedButton.h"

#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchManager.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

#include <chrono>
#include <cstdio>
#include <string>

using Missions::MissionSpecialChestView;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using ViewType = Missions::MissionSpecialReward::ViewType;

namespace {

bool Green(const Rgb& p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
bool Grey(const Rgb& p) { return std::abs(p[0] - p[2]) < 25 && p[0] > 120 && p[0] < 225; }
// The Envelope chest's cream body.
bool Cream(const Rgb& p) { return p[0] > 200 && p[1] > 180 && p[2] > 120 && p[2] < 200; }

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "mission_track_screenshot", 44))
        return rc;
    const std::string path = argv[1];
    using MissionsController = Missions::Missions;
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

    // The first chest was claimed at 16:00; the second's four hours are over at 20:00.
    Missions::MissionSpecial& track = MissionsController::MissionSpecial();
    track.Run();
    engine::Clock::Advance(std::chrono::hours(4));
    track.Claim();
    engine::Clock::Advance(std::chrono::hours(4));

    auto* strip = engine::GameObject::Create("SideMenus");
    UISideMissions* menu = UISideMissions::Build(strip->transform(), 0);
    testing_support::PlayFrames(2);
    // The track stands at the end of the side menu's scroll.
    menu->_scroll->SetValue(1);
    MissionsController::Run();
    testing_support::PlayFrames(45); // the half-second fades, and the light turning
    Checker check;
    Missions::MissionSpecialView* view = menu->SpecialView.get();
    check.Expect(view && view->views.size() == 3, "the track has three slots");
    if (!view || view->views.size() != 3)
        return 1;
    MissionSpecialChestView* slot[3] = {view->views[0].get(), view->views[1].get(), view->views[2].get()};
    check.Expect(slot[0]->State() == ViewType::Completed, "slot 0 is claimed");
    check.Expect(slot[1]->State() == ViewType::Available, "slot 1 can be claimed");
    check.Expect(slot[2]->State() == ViewType::NonActive, "slot 2 is still to come");
    check.Expect(slot[2]->freeGiftSprite->enabled() &&
                     slot[2]->freeGiftSprite->sprite == "Missions/free_chest_2",
                 "slot 2 shows the gift still to come");
    check.Expect(slot[1]->chestSprite->sprite == "Chests/chest_mail", "slot 1 shows its Envelope chest");

    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    auto share = [&](engine::Transform* part, float halfWidth, float halfHeight, bool (*test)(const Rgb&)) {
        const Image::Box box = shot.BoxOf(*camera, part->position(), halfWidth, halfHeight);
        const int all = (box[2] - box[0]) * (box[3] - box[1]);
        return all > 0 ? static_cast<double>(shot.Count(box, test)) / all : 0.0;
    };
    const double ribbon = share(slot[0]->ribbon->transform(), 0.8f, 0.15f, Green);
    check.Expect(ribbon > 0.4, "slot 0's green ribbon: " + Percent(ribbon));
    const double claimed = share(slot[0]->chestSprite->transform(), 0.6f, 0.3f, Cream);
    check.Expect(claimed > 0.2, "slot 0's chest: " + Percent(claimed));
    const double chest = share(slot[1]->chestSprite->transform(), 0.6f, 0.3f, Cream);
    check.Expect(chest > 0.2, "slot 1's chest: " + Percent(chest));
    // Beside the chest the round light makes the plate orange: slot 1 against slot 0, which
    // has none.
    auto beside = [&](MissionSpecialChestView* v) {
        const engine::Vector3 at = v->chestSprite->transform()->position();
        return shot.Mean(shot.BoxOf(*camera, {at.x - 1.25f, at.y + 0.2f, at.z}, 0.12f, 0.3f));
    };
    const Rgb lit = beside(slot[1]), plain = beside(slot[0]);
    check.Expect(lit[2] + 40 < plain[2] && slot[1]->roundLight->MakeAnim,
                 "slot 1's round light beside the chest: " + testing_support::ToText(lit) + " against " +
                     testing_support::ToText(plain));
    check.Expect(std::abs(slot[1]->roundLight->transform()->localEulerZ()) > 5, "the round light turns");
    const double button = share(slot[1]->claimButton->transform(), 1.0f, 0.25f, Green);
    check.Expect(button > 0.4, "slot 1's green claim button: " + Percent(button));
    const double noButton = share(slot[2]->transform(), 1.0f, 0.25f, Green);
    check.Expect(noButton < 0.05, "slot 2 has no claim button: " + Percent(noButton));
    const double gift = share(slot[2]->freeGiftSprite->transform(), 0.5f, 0.35f, Grey);
    check.Expect(gift > 0.3, "slot 2's grey gift: " + Percent(gift));
    const double slot2Ribbon = share(slot[2]->ribbon->transform(), 0.8f, 0.15f, Green);
    check.Expect(slot2Ribbon < 0.05, "slot 2 has no ribbon: " + Percent(slot2Ribbon));

    bool chestPopup = false;
    for (auto* event : {&PopupManager::Opening(), &PopupManager::OnOpen()})
        event->Add([&](PopupID id) { chestPopup = chestPopup || id == PopupID::ChestPopup; });
    testing_support::ClickAt(*camera, slot[1]->claimButton->transform()->position(), 2);
    check.Expect(chestPopup || PopupManager::IsExistOnQueue(PopupID::ChestPopup),
                 "the claim opened the chest popup");
    check.Expect(MissionsController::MissionSpecial().ActiveRewardIndex() == 2,
                 "the claim moved the track on");
    testing_support::PlayFrames(40);
    check.Expect(slot[1]->State() == ViewType::Completed && slot[2]->State() == ViewType::Active,
                 "slot 1 claimed, slot 2 counting down");
    engine::Engine::Stop();
    std::printf("%s\n", check.failures
                            ? "The free-chest track picture is wrong."
                            : "The free-chest track shows a claimed, a claimable and a coming chest.");
    return check.failures ? 1 : 0;
}
