#include "missions/UISideMissions.h"

#include "missions/MissionSpecialView.h"

#include "engine/GameObject.h"
#include "screens/HudLook.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(UISideMissions, SideMenuRegisterAttribute(SideMenuID::Missions))

UISideMissions* UISideMissions::Build(engine::Transform* strip, float x) {
    engine::GameObject* panel = HudLook::SidePanel(strip, "Missions", x, "mission_button_label");
    auto* missions = panel->AddComponent<UISideMissions>();
    missions->SpecialView = Missions::MissionSpecialView::Build(panel->transform(), TrackY);
    panel->SetActive(true);
    return missions;
}
