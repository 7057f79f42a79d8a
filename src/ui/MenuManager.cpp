#include "ui/MenuManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "ui/Menu.h"
#include "ui/TransitionBetweenMenu.h"

#include <algorithm>
#include <vector>

namespace {

using Marvolt::UI::Menu;

struct MenuState {
    // Registration order.
    std::vector<std::pair<MenuID, engine::Ref<Menu>>> menus;
    engine::Ref<Menu> mainMenu;
    MenuID mainMenuId = MenuID::Unregistered;
    // Bottom first.
    std::vector<MenuID> stack;
    Marvolt::Event<MenuID> onOpening, onOpenMenu, onCloseMenu, onFocused;
    Marvolt::Event<MenuID, MenuID> transition;
};

MenuState& S() {
    static std::unique_ptr<MenuState> state;
    if (!state) {
        state = std::make_unique<MenuState>();
        engine::Resettable::Register([] { state.reset(); });
    }
    return *state;
}

Menu* Registered(MenuID id) {
    for (auto& [key, menu] : S().menus)
        if (key == id)
            return menu.get();
    return nullptr;
}

bool OnStack(MenuID id) {
    auto& stack = S().stack;
    return std::find(stack.begin(), stack.end(), id) != stack.end();
}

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
    if (regAttribute->isMain) {
        if (s.mainMenu) {
            engine::Log::Warning("Main menu already registered " + ToString(s.mainMenuId));
            return;
        }
        s.mainMenu = menu;
        s.mainMenuId = regAttribute->id;
        menu->state = ViewState::Open;
        s.onOpening.SafeInvoke(s.mainMenuId);
        return;
    }
    if (Registered(regAttribute->id)) {
        engine::Log::Warning("Menu " + ToString(regAttribute->id) + " already registered");
        return;
    }
    s.menus.emplace_back(regAttribute->id, menu);
}

void MenuManager::StartTransition(Menu* from, Menu* to, ViewParamPtr viewParam) {
    if (!from || !to)
        return;
    auto transition = std::make_shared<Marvolt::UI::TransitionBetweenMenu>(to, from, std::move(viewParam));
    MenuID fromId = from->id(), toId = to->id();
    transition->OnFadeInComplete.Add([fromId, toId] {
        S().onOpening.SafeInvoke(toId);
        S().transition.SafeInvoke(fromId, toId);
    });
    transition->OnComplete.Add([toId] { S().onOpenMenu.SafeInvoke(toId); });
    transition->Start();
}

void MenuManager::Open(MenuID menuId, ViewParamPtr viewParam) {
    MenuState& s = S();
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
    Menu* top = Get(s.stack.back());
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
    if (s.stack.empty())
        return;
    Menu* top = Get(Pop());
    StartTransition(top, s.mainMenu.get(), std::move(viewParam));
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
    s.onCloseMenu.SafeInvoke(menuId);
    Menu* leaving = Get(Pop());
    Menu* back = s.stack.empty() ? s.mainMenu.get() : Get(s.stack.back());
    StartTransition(leaving, back, nullptr);
}

void MenuManager::CloseLast() {
    if (!S().stack.empty())
        Close(S().stack.back());
}

Menu* MenuManager::Get(MenuID menuID) {
    MenuState& s = S();
    if (s.mainMenu && menuID == s.mainMenuId)
        return s.mainMenu.get();
    return Registered(menuID);
}

bool MenuManager::IsOpen(MenuID id) {
    Menu* menu = Get(id);
    return menu && menu->state == ViewState::Open;
}

bool MenuManager::IsStackEmpty() { return S().stack.empty(); }

std::string MenuManager::TopName() { return ToString(S().stack.empty() ? S().mainMenuId : S().stack.back()); }

Menu* MenuManager::mainMenu() { return S().mainMenu.get(); }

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
