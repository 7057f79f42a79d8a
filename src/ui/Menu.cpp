/*
 * Registers a menu under the mark of its concrete class and only then lets View::Start wire it.
 */
#include "ui/Menu.h"

#include "engine/Log.h"
#include "ui/MenuManager.h"
#include "ui/ScreenRegistry.h"

namespace Marvolt::UI {

void Menu::Awake() {
    View::Awake();
    cachedTransform = transform();
}

void Menu::Start() {
    const MenuRegisterAttribute* mark = ScreenRegistry::MenuMark(*this);
    if (!mark) {
        engine::Log::Warning(ScreenRegistry::ClassName(typeid(*this)) + " don't have attribute MenuRegistration");
        return;
    }
    // Set before registering, since registering the main menu can already run OnOpening handlers
    // that read id().
    defaultID = mark->id;
    MenuManager::Registration(this, mark);
    View::Start();
}

void Menu::OnOpened(ViewParamPtr) {}

void Menu::StartClose() {}

} // namespace Marvolt::UI
