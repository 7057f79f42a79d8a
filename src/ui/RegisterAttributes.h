#pragma once
// The register marks a screen class carries: which manager keeps it and under which id. A
// class declares its mark once, with BRICKMOOR_SCREEN in its source file (ScreenRegistry).

#include "ui/MenuID.h"
#include "ui/PopupID.h"
#include "ui/SideMenuID.h"
#include "ui/WindowID.h"

namespace Marvolt::UI {

struct MenuRegisterAttribute {
    MenuID id = MenuID::Unregistered;
    // The main menu: on screen whenever no other menu is.
    bool isMain = false;

    constexpr explicit MenuRegisterAttribute(MenuID id, bool isMain = false) : id(id), isMain(isMain) {}
};

struct SideMenuRegisterAttribute {
    SideMenuID id = SideMenuID::Unregistered;
    // The gameplay side menu: on screen whenever no other side menu is.
    bool isGameplay = false;

    constexpr explicit SideMenuRegisterAttribute(SideMenuID id, bool isGameplay = false)
        : id(id), isGameplay(isGameplay) {}
};

struct WindowRegisterAttribute {
    WindowID id = WindowID::Unregistered;

    constexpr explicit WindowRegisterAttribute(WindowID id) : id(id) {}
};

struct PopupRegisterAttribute {
    PopupID id = PopupID::Unregistered;
    // The exit popup: shown only when nothing else is queued.
    bool isExitDialog = false;

    constexpr PopupRegisterAttribute() = default;
    constexpr explicit PopupRegisterAttribute(PopupID id, bool isExitDialog = false)
        : id(id), isExitDialog(isExitDialog) {}
};

} // namespace Marvolt::UI
