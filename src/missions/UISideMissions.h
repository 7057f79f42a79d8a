#pragma once
// The missions' side menu, right of the HUD on the game screen's side-menu strip, reached by
// the tab bar's missions tab. It holds its title and, above the tab bar, the free-chest track;
// the mission plates are still to come.

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/SideMenu.h"

namespace Missions {
class MissionSpecialView;
}

class UISideMissions : public Marvolt::UI::SideMenu {
public:
    // Where the track stands on the side menu.
    static constexpr float TrackY = -5.9f;

    engine::Ref<Missions::MissionSpecialView> SpecialView;

    // The panel at x along the strip, inactive until the strip's screen is activated.
    static UISideMissions* Build(engine::Transform* strip, float x);
};
