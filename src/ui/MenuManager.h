#pragma once
// The full-screen menus. The main menu (the game screen) is on screen whenever no other menu
// is and is never closed; the other menus open above it on a stack of which only the top is
// shown. Every switch goes through the screen-fade transition: 0.2 s to full cover, the
// switch under cover, 0.2 s back to full view. One switch runs at a time: an open asked for
// while one runs waits and is carried out, in the order asked, when it has ended (a close
// then is refused, since the menus it could close are still on their way in). So the stack
// always names the menu on screen or on its way there. Menus register themselves before
// their first frame with the mark their class declares. Main thread only.

#include "foundation/Event.h"
#include "ui/MenuID.h"
#include "ui/RegisterAttributes.h"
#include "ui/ViewParam.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    // The first registered menu (the main menu left out) that is a T.
    template <class T> static T* Get() {
        for (Menu* menu : RegisteredMenus())
            if (T* found = dynamic_cast<T*>(menu))
                return found;
        return nullptr;
    }
    static bool IsOpen(MenuID id);
    static bool IsStackEmpty();
    static std::string TopName();
    // The menu on top of the stack; the main menu's id when none is stacked.
    static MenuID Top();
    static Menu* mainMenu();
    static MenuID mainMenuId();
    // Announces the focused menu: the top of the stack, else the main menu.
    static void FocusedTop();
    // A switch runs (from its start to the end of its fade out).
    static bool IsTransitionRunning();
    // Debug dumps: "LeagueMap[Open]" per stacked menu from the top, each followed by a line
    // break, then the main menu's entry; and one entry per registered menu.
    static std::string StackToString();
    static std::string DictionaryToString();

    static Marvolt::Event<MenuID>& OnOpening();
    static Marvolt::Event<MenuID, MenuID>& Transition();
    static Marvolt::Event<MenuID>& OnOpenMenu();
    static Marvolt::Event<MenuID>& OnCloseMenu();
    static Marvolt::Event<MenuID>& OnFocused();

private:
    static std::vector<Menu*> RegisteredMenus();
    static void StartTransition(Menu* from, Menu* to, ViewParamPtr viewParam);
    static void RunWaitingOpens();
};
