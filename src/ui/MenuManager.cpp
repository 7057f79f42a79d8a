/*
 * Keeps the menus opened over the main menu as a stack of ids and fades the screen from one to the
 * next. Open, OpenMainMenu and Close change the stack and hand the leaving and the arriving menu
 * to StartTransition. Opens asked for during a fade are queued, and the fade's end takes them up
 * in RunWaitingOpens. The main menu is held apart from the table and the stack: an empty stack
 * stands for it.
 */
#include "ui/MenuManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "ui/Menu.h"
#include "ui/ScreenTable.h"
#include "ui/TransitionBetweenMenu.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using Marvolt::UI::Menu;

struct MenuState {
    Marvolt::UI::ScreenTable<MenuID, Menu> menus;
    engine::Ref<Menu> mainMenu;
    MenuID mainMenuId = MenuID::Unregistered;
    // Bottom first.
    std::vector<MenuID> stack;
    // A switch runs; opens asked for meanwhile wait here, first asked first.
    bool switching = false;
    struct WaitingOpen {
        bool mainMenu;
        MenuID id;
        std::shared_ptr<Marvolt::UI::ViewParam> viewParam;
    };
    std::deque<WaitingOpen> waiting;
    Marvolt::Event<MenuID> onOpening, onOpenMenu, onCloseMenu, onFocused;
    Marvolt::Event<MenuID, MenuID> transition;
};

MenuState& S() { return engine::ProcessWide<MenuState>(); }

Menu* Registered(MenuID id) { return S().menus.Find(id); }

bool OnStack(MenuID id) {
    auto& stack = S().stack;
    return std::find(stack.begin(), stack.end(), id) != stack.end();
}

// The stack must not be empty, since back() and pop_back() are undefined then; the callers test it
// first.
MenuID Pop() {
    MenuID top = S().stack.back();
    S().stack.pop_back();
    return top;
}

} // namespace

void MenuManager::Registration(Menu* menu, const Marvolt::UI::MenuRegisterAttribute* regAttribute) {
    if (!menu || !regAttribute)
        return;
    MenuState& s = S();
    // The main menu goes to its own slot instead of the table; once TakeStanding accepts it,
    // OnOpening announces it here, as no fade does.
    if (regAttribute->isMain) {
        if (Marvolt::UI::TakeStanding(s.mainMenu, s.mainMenuId, regAttribute->id, menu, "Main menu"))
            s.onOpening.SafeInvoke(s.mainMenuId);
        return;
    }
    s.menus.Register(regAttribute->id, menu, "Menu " + ToString(regAttribute->id) + " already registered");
}

void MenuManager::StartTransition(Menu* from, Menu* to, ViewParamPtr viewParam) {
    // The stack has moved already: the fade runs even when one side is missing (no main menu
    // registered yet), so that the screen follows it.
    if (!from && !to)
        return;
    // Set before Start, so that opens requested while the fade runs are queued and don't start a
    // second one.
    S().switching = true;
    auto transition = std::make_shared<Marvolt::UI::TransitionBetweenMenu>(to, from, std::move(viewParam));
    // A missing side is reported under the main menu's id: before the main menu registers, opening
    // Game gives the pair Unregistered, Game. The lambdas keep these ids and no menu pointers, so
    // they don't depend on the menus still existing.
    const MenuID fromId = from ? from->id() : S().mainMenuId, toId = to ? to->id() : S().mainMenuId;
    transition->OnFadeInComplete.Add([fromId, toId] {
        S().onOpening.SafeInvoke(toId);
        S().transition.SafeInvoke(fromId, toId);
    });
    transition->OnComplete.Add([toId] {
        // Opens asked for by the handlers wait behind those asked for during the fade.
        S().onOpenMenu.SafeInvoke(toId);
        S().switching = false;
        RunWaitingOpens();
    });
    transition->Start();
}

void MenuManager::RunWaitingOpens() {
    MenuState& s = S();
    // An open that starts no fade, say of a menu already open, leaves switching false and the next
    // one is tried. One that starts a fade stops the loop, and that fade's OnComplete continues
    // it.
    while (!s.switching && !s.waiting.empty()) {
        MenuState::WaitingOpen next = std::move(s.waiting.front());
        s.waiting.pop_front();
        if (next.mainMenu)
            OpenMainMenu(std::move(next.viewParam));
        else
            Open(next.id, std::move(next.viewParam));
    }
}

void MenuManager::Open(MenuID menuId, ViewParamPtr viewParam) {
    MenuState& s = S();
    if (s.switching) {
        s.waiting.push_back({false, menuId, std::move(viewParam)});
        return;
    }
    if (menuId == s.mainMenuId) {
        OpenMainMenu(std::move(viewParam));
        return;
    }
    Menu* menu = Registered(menuId);
    if (!menu) {
        engine::Log::Info("Unregistered menu with id - " + ToString(menuId));
        return;
    }
    if (menu->state == ViewState::Open) {
        engine::Log::Info("Menu " + ToString(menuId) + " already opened");
        return;
    }
    if (s.stack.empty()) {
        s.stack.push_back(menuId);
        StartTransition(s.mainMenu.get(), menu, std::move(viewParam));
        return;
    }
    // Read before the stack changes, so that the fade leaves the menu that was on top.
    Menu* top = Get(s.stack.back());
    // A menu already on the stack is uncovered, not pushed twice: with Game, LeagueMap on the
    // stack, Open(Game) drops LeagueMap and leaves Game on top.
    if (OnStack(menuId)) {
        while (s.stack.back() != menuId)
            s.stack.pop_back();
    } else {
        s.stack.push_back(menuId);
    }
    StartTransition(top, menu, std::move(viewParam));
}

void MenuManager::OpenMainMenu(ViewParamPtr viewParam) {
    MenuState& s = S();
    if (s.switching) {
        s.waiting.push_back({true, MenuID::Unregistered, std::move(viewParam)});
        return;
    }
    // An empty stack means the main menu is already the current one.
    if (s.stack.empty())
        return;
    Menu* top = Get(Pop());
    StartTransition(top, s.mainMenu.get(), std::move(viewParam));
    // Menus below the top take no part in the fade, so their state is set by hand; left at Open,
    // it would make a later Open refuse them.
    while (!s.stack.empty())
        if (Menu* between = Get(Pop()))
            between->state = ViewState::Close;
}

void MenuManager::Close(Menu* menu) {
    if (menu)
        Close(menu->id());
}

void MenuManager::Close(MenuID menuId) {
    MenuState& s = S();
    if (menuId == s.mainMenuId) {
        engine::Log::Info("Main menu close impossible");
        return;
    }
    Menu* menu = Registered(menuId);
    if (!menu) {
        engine::Log::Info("Unregistered menu with id - " + ToString(menuId));
        return;
    }
    if (menu->state == ViewState::Close) {
        engine::Log::Info("Menu " + ToString(menuId) + " already closed");
        return;
    }
    if (s.stack.empty()) {
        engine::Log::Info("Stack is empty");
        return;
    }
    // Handlers run before the pop, so they still see the stack unchanged.
    s.onCloseMenu.SafeInvoke(menuId);
    Menu* leaving = Get(Pop());
    // With the last entry gone the way back leads to the main menu: from Game, LeagueMap, closing
    // the top returns to Game, and closing Game returns to the main menu.
    Menu* back = s.stack.empty() ? s.mainMenu.get() : Get(s.stack.back());
    StartTransition(leaving, back, nullptr);
}

void MenuManager::CloseLast() {
    if (!S().stack.empty())
        Close(S().stack.back());
}

Menu* MenuManager::Get(MenuID menuID) {
    MenuState& s = S();
    return Marvolt::UI::FindWithStanding(s.menus, s.mainMenu, s.mainMenuId, menuID);
}

bool MenuManager::IsOpen(MenuID id) {
    // An id that finds no menu gives null here and counts as not open.
    Menu* menu = Get(id);
    return menu && menu->state == ViewState::Open;
}

bool MenuManager::IsStackEmpty() { return S().stack.empty(); }

MenuID MenuManager::Top() { return S().stack.empty() ? S().mainMenuId : S().stack.back(); }

std::string MenuManager::TopName() { return ToString(Top()); }

Menu* MenuManager::mainMenu() { return S().mainMenu.get(); }

std::vector<Menu*> MenuManager::RegisteredMenus() { return S().menus.Screens(); }

bool MenuManager::IsTransitionRunning() { return S().switching; }

std::string MenuManager::StackToString() {
    MenuState& s = S();
    std::string dump = s.menus.Dump(Marvolt::UI::TopFirst(s.stack));
    // The main menu has no stack entry, so it is added after the others, at the bottom.
    if (s.mainMenu)
        dump += StateEntry(ToString(s.mainMenuId), s.mainMenu->state);
    return dump;
}

std::string MenuManager::DictionaryToString() { return S().menus.Dump(); }

MenuID MenuManager::mainMenuId() { return S().mainMenuId; }

void MenuManager::FocusedTop() {
    MenuState& s = S();
    if (s.onFocused.HasHandlers())
        s.onFocused.SafeInvoke(s.stack.empty() ? s.mainMenuId : s.stack.back());
}

Marvolt::Event<MenuID>& MenuManager::OnOpening() { return S().onOpening; }
Marvolt::Event<MenuID, MenuID>& MenuManager::Transition() { return S().transition; }
Marvolt::Event<MenuID>& MenuManager::OnOpenMenu() { return S().onOpenMenu; }
Marvolt::Event<MenuID>& MenuManager::OnCloseMenu() { return S().onCloseMenu; }
Marvolt::Event<MenuID>& MenuManager::OnFocused() { return S().onFocused; }
