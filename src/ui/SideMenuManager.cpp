/*
 * Switches the game screen between the gameplay side menu and those stacked above it. An open
 * request passes the checks in Open, changes the stack in OpenValid or OpenGameplaySideMenu, and
 * ends in Slide, which raises the events and starts the transition. The state lives in one
 * process-wide struct reached through S(). Its canOpen flag is cleared when a slide begins and set
 * again when the transition completes, and requests made in between are dropped.
 */
#include "ui/SideMenuManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "ui/ScreenTable.h"
#include "ui/SideMenu.h"
#include "ui/TransitionBetweenSideMenu.h"

#include <algorithm>
#include <vector>

namespace {

using Marvolt::UI::SideMenu;

// The gameplay side menu is kept apart from the table and its id is not pushed on the stack, so an
// empty stack stands for the gameplay side menu. Its id reads Unregistered until one has
// registered.
struct SideMenuState {
    Marvolt::UI::ScreenTable<SideMenuID, SideMenu> sideMenus;
    engine::Ref<SideMenu> gameplaySideMenu;
    SideMenuID gameplaySideMenuId = SideMenuID::Unregistered;
    std::vector<SideMenuID> stack; // bottom first
    bool canOpen = true;
    Marvolt::Event<SideMenuID> onOpening, onClosing, onOpenSideMenu, onCloseSideMenu;
    Marvolt::Event<SideMenuID, SideMenuID> transition;
};

SideMenuState& S() { return engine::ProcessWide<SideMenuState>(); }

SideMenu* Registered(SideMenuID id) { return S().sideMenus.Find(id); }

// The first registered side menu that is Open; else none.
SideMenuID FirstOpen(SideMenuID none) {
    // Goes by each side menu's state, not by the stack, and skips entries that hold no side menu.
    for (auto& [id, sideMenu] : S().sideMenus.Entries())
        if (sideMenu && sideMenu->state == ViewState::Open)
            return id;
    return none;
}

// The stack must not be empty: back() and pop_back() are undefined on an empty vector.
SideMenuID Pop() {
    SideMenuID top = S().stack.back();
    S().stack.pop_back();
    return top;
}

} // namespace

void SideMenuManager::Registration(SideMenu* sideMenu,
                                   const Marvolt::UI::SideMenuRegisterAttribute* regAttribute) {
    if (!sideMenu || !regAttribute)
        return;
    SideMenuState& s = S();
    if (regAttribute->isGameplay) {
        // Taking the gameplay place raises OnOpening without a slide: the stack and canOpen stay
        // as they are, and no OnClosing follows.
        if (Marvolt::UI::TakeStanding(s.gameplaySideMenu, s.gameplaySideMenuId, regAttribute->id, sideMenu,
                                      "Gameplay side menu"))
            s.onOpening.SafeInvoke(s.gameplaySideMenuId);
        return;
    }
    s.sideMenus.Register(regAttribute->id, sideMenu,
                         "Side menu " + ToString(regAttribute->id) + " already registered");
}

void SideMenuManager::Slide(SideMenu* from, SideMenu* to, ViewParamPtr viewParam) {
    // The stack has moved already: the slide runs even when one side is missing (no gameplay
    // side menu registered yet), so that the screen follows it.
    if (!from && !to)
        return;
    // The return above has to come before canOpen is cleared, since without a transition nothing
    // would set it again.
    SideMenuState& s = S();
    s.canOpen = false;
    auto transition =
        std::make_shared<Marvolt::UI::TransitionBetweenSideMenu>(to, from, std::move(viewParam));
    const SideMenuID fromId = from ? from->id() : s.gameplaySideMenuId,
                     toId = to ? to->id() : s.gameplaySideMenuId;
    // Subscribed before Start, so that even a transition that completes at once is heard. The ids
    // are captured instead of the side menus, which may be gone by then. canOpen is set last: an
    // open requested by a listener of these two events is still dropped.
    transition->OnComplete.Add([fromId, toId] {
        S().onOpenSideMenu.SafeInvoke(toId);
        S().transition.SafeInvoke(fromId, toId);
        S().canOpen = true;
    });
    // canOpen is already false here, so a listener can't start a second slide from inside these
    // events. A missing side counts as the gameplay side menu.
    s.onOpening.SafeInvoke(toId);
    s.onClosing.SafeInvoke(fromId);
    transition->Start();
}

void SideMenuManager::Open(SideMenuID sideMenuID) {
    SideMenuState& s = S();
    if (!s.canOpen || IsOpen(sideMenuID))
        return;
    // This only announces the closing of the top side menu; the stack itself changes further down,
    // in OpenValid or OpenGameplaySideMenu.
    if (!s.stack.empty())
        CloseLast();
    if (sideMenuID == s.gameplaySideMenuId) {
        if (!s.stack.empty())
            OpenGameplaySideMenu();
        return;
    }
    OpenValid(sideMenuID, nullptr);
}

void SideMenuManager::Open(SideMenuID sideMenuID, ViewParamPtr viewParam) {
    SideMenuState& s = S();
    if (!s.canOpen)
        return;
    // The gameplay id has to be caught before OpenValid, which looks in the table only. With an
    // empty stack there is nothing to return from.
    if (sideMenuID == s.gameplaySideMenuId) {
        if (!s.stack.empty())
            OpenGameplaySideMenu(std::move(viewParam));
        return;
    }
    OpenValid(sideMenuID, std::move(viewParam));
}

void SideMenuManager::OpenValid(SideMenuID sideMenuID, ViewParamPtr viewParam) {
    SideMenuState& s = S();
    SideMenu* sideMenu = Registered(sideMenuID);
    if (!sideMenu) {
        engine::Log::Info("Unregistered side menu with id - " + ToString(sideMenuID));
        return;
    }
    if (sideMenu->state == ViewState::Open) {
        engine::Log::Info("Side menu " + ToString(sideMenuID) + " already opened");
        return;
    }
    if (s.stack.empty()) {
        s.stack.push_back(sideMenuID);
        Slide(s.gameplaySideMenu.get(), sideMenu, std::move(viewParam));
        return;
    }
    // Taken before the stack is cut back, because this is the side menu that slides away.
    SideMenu* top = Get(s.stack.back());
    // An id stands on the stack at most once. With Missions below Store, opening Missions pops
    // Store instead of adding a second Missions. The find also guarantees that the loop stops
    // before the stack runs empty.
    if (std::find(s.stack.begin(), s.stack.end(), sideMenuID) != s.stack.end()) {
        while (s.stack.back() != sideMenuID)
            s.stack.pop_back();
    } else {
        s.stack.push_back(sideMenuID);
    }
    Slide(top, sideMenu, std::move(viewParam));
}

void SideMenuManager::OpenGameplaySideMenu(ViewParamPtr viewParam) {
    SideMenuState& s = S();
    // One slide at a time: a second one would leave the stack and the screen apart.
    if (!s.canOpen || s.stack.empty())
        return;
    SideMenu* top = Get(Pop());
    Slide(top, s.gameplaySideMenu.get(), std::move(viewParam));
    // Only the top one slides. With Missions below Store, Store slides out and Missions is just
    // marked closed, with no events of its own.
    while (!s.stack.empty())
        if (SideMenu* between = Get(Pop()))
            between->state = ViewState::Close;
}

void SideMenuManager::Close(SideMenu* sideMenu) {
    if (sideMenu)
        S().onCloseSideMenu.SafeInvoke(sideMenu->id());
}

void SideMenuManager::CloseLast() {
    if (!S().stack.empty())
        S().onCloseSideMenu.SafeInvoke(S().stack.back());
}

// Unlike Registered, this hands the gameplay side menu to the lookup along with the table.
SideMenu* SideMenuManager::Get(SideMenuID sideMenuID) {
    SideMenuState& s = S();
    return Marvolt::UI::FindWithStanding(s.sideMenus, s.gameplaySideMenu, s.gameplaySideMenuId, sideMenuID);
}

bool SideMenuManager::IsOpen(SideMenuID sideMenuID) {
    SideMenu* sideMenu = Get(sideMenuID);
    return sideMenu && sideMenu->state == ViewState::Open;
}

bool SideMenuManager::IsStackEmpty() { return S().stack.empty(); }

bool SideMenuManager::CanOpen() { return S().canOpen; }

// Differs from Opened only when no registered side menu is open: this one gives the registered
// gameplay id, Opened the fixed Gameplay.
SideMenuID SideMenuManager::currentSideMenu() { return FirstOpen(S().gameplaySideMenuId); }

SideMenuID SideMenuManager::Opened() { return FirstOpen(SideMenuID::Gameplay); }

SideMenu* SideMenuManager::gameplaySideMenu() { return S().gameplaySideMenu.get(); }

std::vector<SideMenu*> SideMenuManager::RegisteredSideMenus() { return S().sideMenus.Screens(); }

std::string SideMenuManager::StackToString() {
    SideMenuState& s = S();
    // The stack is stored bottom first, so it is turned round for the dump.
    std::string dump = s.sideMenus.Dump(Marvolt::UI::TopFirst(s.stack));
    if (s.gameplaySideMenu)
        dump += StateEntry(ToString(s.gameplaySideMenuId), s.gameplaySideMenu->state);
    return dump;
}

std::string SideMenuManager::DictionaryToString() { return S().sideMenus.Dump(); }

Marvolt::Event<SideMenuID>& SideMenuManager::OnOpening() { return S().onOpening; }
Marvolt::Event<SideMenuID>& SideMenuManager::OnClosing() { return S().onClosing; }
Marvolt::Event<SideMenuID>& SideMenuManager::OnOpenSideMenu() { return S().onOpenSideMenu; }
Marvolt::Event<SideMenuID, SideMenuID>& SideMenuManager::Transition() { return S().transition; }
Marvolt::Event<SideMenuID>& SideMenuManager::OnCloseSideMenu() { return S().onCloseSideMenu; }
