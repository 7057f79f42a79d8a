#pragma once
// The store's side menu, left of the HUD on the game screen's side-menu strip, reached by the
// tab bar's store tab. What it holds so far is its title; the products come with the store.

#include "engine/Transform.h"
#include "ui/SideMenu.h"

namespace Marvolt::Brickmoor::UI {

class UISideStore : public Marvolt::UI::SideMenu {
public:
    // The panel at x along the strip, inactive until the strip's screen is activated.
    static UISideStore* Build(engine::Transform* strip, float x);
};

} // namespace Marvolt::Brickmoor::UI
