#pragma once
// The full-screen menus. The main menu (the game screen) is on screen whenever no other menu
// is and is never closed; the other menus open above it on a stack of which only the top is
// shown. Every switch goes through the screen-fade transition: 0.2 s to full cover, the
// switch under cover, 0.2 s back to full view. Menus register themselves before their first
// frame with the mark their class declares. Main thread only.

#include "foundation/Event.h"
#include "ui/MenuID.h"
#include "ui/RegisterAttributes.h"
#include "ui/ViewParam.h"

#include <memory>
#include <string>

namespace Marvolt::UI {
class Menu;
}

class MenuManager {
public:
    using Menu = Marvolt::UI::Menu;
    using ViewParamPtr = std::shared_ptr<Marvolt::UI::ViewParam>;

    static void Registration(Menu* menu, const Marvolt::UI::MenuRegisterAttribute* regAttribute);
    static void Open(MenuID menuId, ViewParamPtr viewParam = nullptr);
    static void OpenMainMenu(ViewParamPtr viewParam = nullptr);
    static void Close(Menu* menu);
    static void Close(MenuID menuId);
    static void CloseLast();

    // The main menu for its id, else the registered menu; null when there is none.
    static Menu* Get(MenuID menuID);
    template <class T> static T* Get(MenuID menuID) { return dynamic_cast<T*>(Get(menuID)); }
    static bool IsOpen(MenuID id);
    static bool IsStackEmpty();
    static std::string TopName();
    static Menu* mainMenu();
    static MenuID mainMenuId();
    // Announces the focused menu: the top of the stack, else the main menu.
    static void FocusedTop();

    static Marvolt::Event<MenuID>& OnOpening();
    static Marvolt::Event<MenuID, MenuID>& Transition();
    static Marvolt::Event<MenuID>& OnOpenMenu();
    static Marvolt::Event<MenuID>& OnCloseMenu();
    static Marvolt::Event<MenuID>& OnFocused();

private:
    static void StartTransition(Menu* from, Menu* to, ViewParamPtr viewParam);
};
