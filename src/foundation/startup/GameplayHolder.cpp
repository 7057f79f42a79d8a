/*
 * Builds an empty game menu with an empty side menu below it, unless the screen registry already
 * holds another class for either id. Build asks the registry first, then creates the objects; a
 * marks component on the menu object declares the two view classes for as long as it lives.
 */
#include "foundation/startup/GameplayHolder.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/Menu.h"
#include "ui/MenuID.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuID.h"

#include <algorithm>
#include <typeindex>

namespace Marvolt::Brickmoor::Startup {

namespace {

using Marvolt::UI::ScreenKind;

class GameplayMenuHolder : public Marvolt::UI::Menu {};
class GameplaySideMenuHolder : public Marvolt::UI::SideMenu {};

// Keeps the two views declared as the game's screens for as long as the holder stands.
class GameplayHolderMarks : public engine::Component {
    Marvolt::UI::ScopedScreen<GameplayMenuHolder> menu_{
        Marvolt::UI::MenuRegisterAttribute(MenuID::Game, true)};
    Marvolt::UI::ScopedScreen<GameplaySideMenuHolder> sideMenu_{
        Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
};

// Whether a class other than the holder's own is declared for the id.
bool Declared(ScreenKind kind, int id, const std::type_info& own) {
    const auto& all = Marvolt::UI::ScreenRegistry::All();
    return std::any_of(all.begin(), all.end(), [&](const Marvolt::UI::ScreenClass& screen) {
        // The holder's own class does not count, so a holder that already stands does not keep
        // Build from making another.
        return screen.kind() == kind && screen.id() == id && screen.type != std::type_index(own);
    });
}

} // namespace

engine::GameObject* GameplayHolder::Build(engine::Transform* parent) {
    if (Declared(ScreenKind::Menu, static_cast<int>(MenuID::Game), typeid(GameplayMenuHolder)) ||
        Declared(ScreenKind::SideMenu, static_cast<int>(SideMenuID::Gameplay),
                 typeid(GameplaySideMenuHolder)))
        return nullptr;
    auto* menu = engine::GameObject::Create("Gameplay", parent);
    // The marks come first, so both classes are declared before the views themselves are added.
    menu->AddComponent<GameplayHolderMarks>();
    menu->AddComponent<GameplayMenuHolder>();
    engine::GameObject::Create("GameplaySide", menu->transform())->AddComponent<GameplaySideMenuHolder>();
    return menu;
}

} // namespace Marvolt::Brickmoor::Startup
