/*
 * Registers a side menu with its manager on Start, under the mark of its most derived class.
 */
#include "ui/SideMenu.h"

#include "engine/Log.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuManager.h"

namespace Marvolt::UI {

void SideMenu::Awake() {
    View::Awake();
    cachedTransform = transform();
}

void SideMenu::Start() {
    const SideMenuRegisterAttribute* mark = ScreenRegistry::SideMenuMark(*this);
    if (!mark) {
        engine::Log::Warning(ScreenRegistry::ClassName(typeid(*this)) + " don't have attribute SideMenuRegistration");
        return;
    }
    // Set before Registration, so id() already answers with the mark's id while the manager takes
    // the menu in.
    defaultID = mark->id;
    SideMenuManager::Registration(this, mark);
    View::Start();
}

void SideMenu::OnOpened(ViewParamPtr) {}

void SideMenu::StartClose() {}

} // namespace Marvolt::UI
