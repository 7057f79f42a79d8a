#include "missions/UISideMissions.h"

#include "missions/MissionSpecialView.h"
#include "missions/MissionView.h"
#include "missions/Missions.h"

#include "chests/ChestOpener.h"

#include "engine/GameObject.h"
#include "engine/Resettable.h"
#include "gameui/HudLook.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(UISideMissions, SideMenuRegisterAttribute(SideMenuID::Missions))

namespace {
using MissionsController = Missions::Missions;
}

Marvolt::Event<Missions::Mission&, int>& UISideMissions::Claimed() {
    return engine::ProcessWide<Marvolt::Event<Missions::Mission&, int>>();
}

void UISideMissions::Awake() {
    SideMenu::Awake();
    MissionsController::Granted().Add([this](Missions::Mission* m) { OnGranted(m); }, this);
    MissionsController::Updated().Add([this](Missions::Mission& m) { OnChanged(m); }, this);
    MissionsController::Completed().Add([this](Missions::Mission& m) { OnChanged(m); }, this);
    MissionsController::Claimed().Add([this](Missions::Mission& m) { OnClaimed(m); }, this);
}

void UISideMissions::OnDestroy() {
    MissionsController::Granted().RemoveOwner(this);
    MissionsController::Updated().RemoveOwner(this);
    MissionsController::Completed().RemoveOwner(this);
    MissionsController::Claimed().RemoveOwner(this);
    SideMenu::OnDestroy();
}

Missions::MissionView* UISideMissions::PlateOf(const Missions::Mission& mission, bool firstWhenNone) const {
    for (const auto& view : _views)
        if (Missions::MissionView* v = view.get(); v && v->GetMission() == &mission)
            return v;
    return firstWhenNone && !_views.empty() ? _views.front().get() : nullptr;
}

void UISideMissions::OnGranted(Missions::Mission* mission) {
    if (!mission)
        return;
    const auto index = static_cast<size_t>(mission->Difficulty());
    if (index >= _views.size())
        return;
    engine::Ref<Missions::MissionView> view = _views[index];
    if (!view)
        return;
    view->PlayHideAnimation([view, mission] {
        if (Missions::MissionView* v = view.get())
            v->SetMission(mission);
    });
}

void UISideMissions::OnChanged(Missions::Mission& mission) {
    if (Missions::MissionView* view = PlateOf(mission, true))
        view->SetMission(&mission);
}

void UISideMissions::OnClaimed(Missions::Mission& mission) {
    ChestOpener::Open(MissionsController::Reward(mission), "MissionClaimed", {}, true);
    Missions::MissionView* view = PlateOf(mission, false);
    int index = 0;
    for (size_t i = 0; i < _views.size(); ++i)
        if (_views[i].get() == view)
            index = static_cast<int>(i);
    Claimed().SafeInvoke(mission, index);
    mission.ChangingTime = Missions::Mission::DeviceNow();
    if (!view)
        return;
    engine::Ref<Missions::MissionView> plate(view);
    Missions::Mission* claimed = &mission;
    view->PlayHideAnimation([plate, claimed] {
        if (Missions::MissionView* v = plate.get())
            v->SetComingSoon(claimed->SecondsLeft());
    });
}

UISideMissions* UISideMissions::Build(engine::Transform* strip, float x) {
    engine::GameObject* panel = HudLook::SidePanel(strip, "Missions", x, "mission_button_label");
    const char* names[] = {"EasyPlate", "NormalPlate", "HardPlate"};
    std::vector<engine::Ref<Missions::MissionView>> plates;
    for (int i = 0; i < 3; ++i)
        plates.emplace_back(Missions::MissionView::Build(
            panel->transform(), names[i], {0, FirstPlateY - static_cast<float>(i) * PlateSpacing, -0.1f}));
    auto* missions = panel->AddComponent<UISideMissions>();
    missions->_views = std::move(plates);
    missions->SpecialView = Missions::MissionSpecialView::Build(panel->transform(), TrackY);
    panel->SetActive(true);
    return missions;
}
