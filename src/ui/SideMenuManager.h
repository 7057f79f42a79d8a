#pragma once
// The side menus of the game screen: the gameplay side menu (the board's HUD) is on screen
// whenever no other side menu is; the store and the missions open above it on a stack. A
// switch slides the opening side menu's parent sideways in 0.25 s; one slide runs at a time
// and an open asked for during a slide is dropped. Side menus register themselves before
// their first frame with the mark their class declares. Main thread only.

#include "foundation/Event.h"
#include "ui/RegisterAttributes.h"
#include "ui/SideMenuID.h"
#include "ui/ViewParam.h"

#include <memory>
#include <string>
#include <vector>

namespace Marvolt::UI {
class SideMenu;
}

class SideMenuManager {
public:
    using SideMenu = Marvolt::UI::SideMenu;
    using ViewParamPtr = std::shared_ptr<Marvolt::UI::ViewParam>;

    static void Registration(SideMenu* sideMenu, const Marvolt::UI::SideMenuRegisterAttribute* regAttribute);
    // The tab form: nothing for the side menu already shown.
    static void Open(SideMenuID sideMenuID);
    // The parameter form: the parameters reach the opened side menu's Open.
    static void Open(SideMenuID sideMenuID, ViewParamPtr viewParam);
    // Back to the gameplay side menu; nothing with an empty stack or during a slide.
    static void OpenGameplaySideMenu(ViewParamPtr viewParam = nullptr);
    // Raise OnCloseSideMenu (and change nothing else).
    static void Close(SideMenu* sideMenu);
    static void CloseLast();

    static SideMenu* Get(SideMenuID sideMenuID);
    template <class T> static T* Get(SideMenuID sideMenuID) { return dynamic_cast<T*>(Get(sideMenuID)); }
    // The first registered side menu (the gameplay one left out) that is a T.
    template <class T> static T* Get() {
        for (SideMenu* sideMenu : RegisteredSideMenus())
            if (T* found = dynamic_cast<T*>(sideMenu))
                return found;
        return nullptr;
    }
    static bool IsOpen(SideMenuID sideMenuID);
    static bool IsStackEmpty();
    // False while a slide runs.
    static bool CanOpen();
    static SideMenuID currentSideMenu();
    static SideMenuID Opened();
    static SideMenu* gameplaySideMenu();
    // Debug dumps: "Store[Open]" per stacked side menu from the top, each followed by a line
    // break, then the gameplay side menu's entry; and one entry per registered side menu.
    static std::string StackToString();
    static std::string DictionaryToString();

    static Marvolt::Event<SideMenuID>& OnOpening();
    static Marvolt::Event<SideMenuID>& OnClosing();
    static Marvolt::Event<SideMenuID>& OnOpenSideMenu();
    static Marvolt::Event<SideMenuID, SideMenuID>& Transition();
    static Marvolt::Event<SideMenuID>& OnCloseSideMenu();

private:
    static std::vector<SideMenu*> RegisteredSideMenus();
    static void OpenValid(SideMenuID sideMenuID, ViewParamPtr viewParam);
    static void Slide(SideMenu* from, SideMenu* to, ViewParamPtr viewParam);
};
