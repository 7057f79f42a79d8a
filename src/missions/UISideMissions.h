#pragma once
// The missions' side menu, right of the HUD on the game screen's side-menu strip, reached by
// the tab bar's missions tab. What it holds so far is its title; the mission slots come with
// the missions.

#include "engine/Transform.h"
#include "ui/SideMenu.h"

class UISideMissions : public Marvolt::UI::SideMenu {
public:
    // The panel at x along the strip, inactive until the strip's screen is activated.
    static UISideMissions* Build(engine::Transform* strip, float x);
};
