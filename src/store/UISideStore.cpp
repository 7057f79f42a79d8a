/*
 * Registers the menu under SideMenuID::Store and builds its panel in code: the component is added
 * to the titled panel before the panel is set active.
 */
#include "store/UISideStore.h"

#include "engine/GameObject.h"
#include "screens/HudLook.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UI::UISideStore, SideMenuRegisterAttribute(SideMenuID::Store))

namespace Marvolt::Brickmoor::UI {

UISideStore* UISideStore::Build(engine::Transform* strip, float x) {
    engine::GameObject* panel = HudLook::SidePanel(strip, "Store", x, "store_title");
    auto* store = panel->AddComponent<UISideStore>();
    panel->SetActive(true);
    return store;
}

} // namespace Marvolt::Brickmoor::UI
