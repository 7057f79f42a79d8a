/*
 * Runs all windows from one process-wide state: a table by id, the stack and a queue of waiting
 * opens. An open or close works in two halves. The first marks the shown window as Close, attaches
 * a completion callback and starts the window's own animation; the callback then changes the stack
 * or opens the next window, raises the event and lets waiting opens run. A window is marked Open
 * only when its open has completed, and the check for rest relies on that mark.
 */
#include "ui/WindowManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "ui/MenuManager.h"
#include "ui/ScreenTable.h"
#include "ui/Window.h"

#include <deque>
#include <vector>

namespace {

using Marvolt::UI::Window;

struct WindowState {
    Marvolt::UI::ScreenTable<WindowID, Window> windows;
    std::vector<WindowID> stack; // bottom first
    // Opens asked for while the windows were not at rest, first asked first.
    std::deque<std::pair<WindowID, std::shared_ptr<Marvolt::UI::ViewParam>>> waiting;
    Marvolt::Event<WindowID> opening, onOpenWindow, onClose;
};

WindowState& S() { return engine::ProcessWide<WindowState>(); }

// Looks in the table only, whereas Get may also make the window from its template.
Window* Registered(WindowID id) { return S().windows.Find(id); }

} // namespace

void WindowManager::Registration(Window* window, const Marvolt::UI::WindowRegisterAttribute* regAttribute) {
    if (!window || !regAttribute)
        return;
    S().windows.Register(regAttribute->id, window,
                         "Window " + ToString(regAttribute->id) + " already registered");
}

Window* WindowManager::Get(WindowID windowID) {
    return S().windows.FindOrPreload(windowID, Marvolt::PoolObjects::Instance().WindowList);
}

Window* WindowManager::PreloadWindow(WindowID windowId) {
    return S().windows.Preload(windowId, Marvolt::PoolObjects::Instance().WindowList);
}

void WindowManager::OpenOnTop(Window* window, WindowID windowId, ViewParamPtr viewParam) {
    engine::Ref<Window> opened(window);
    // Attached before Open is called, so that an open that completes at once is not missed. If the
    // window is gone by then, the event is still raised and waiting opens still run.
    window->AddOnOpenComplete([opened, windowId] {
        if (opened)
            opened->state = ViewState::Open;
        S().onOpenWindow.SafeInvoke(windowId);
        RunWaitingOpens();
    });
    window->Open(std::move(viewParam));
    S().opening.SafeInvoke(windowId);
}

// An empty stack is at rest, and so is a top id whose window is no longer registered; otherwise
// the top must have finished opening.
bool WindowManager::AtRest() {
    WindowState& s = S();
    if (s.stack.empty())
        return true;
    Window* top = Registered(s.stack.back());
    return !top || top->state == ViewState::Open;
}

void WindowManager::Open(WindowID windowId, ViewParamPtr viewParam) {
    // The window is looked up, and made if need be, before the request can be queued, so an
    // unknown id is logged now and never waits.
    Window* window = Get(windowId);
    if (!window) {
        engine::Log::Info("Unregistered window " + ToString(windowId));
        return;
    }
    WindowState& s = S();
    // A request also waits when others are queued already, even with the windows at rest;
    // otherwise it would overtake them.
    if (!s.waiting.empty() || !AtRest()) {
        s.waiting.emplace_back(windowId, std::move(viewParam));
        return;
    }
    OpenNow(window, windowId, std::move(viewParam));
}

void WindowManager::OpenNow(Window* window, WindowID windowId, ViewParamPtr viewParam) {
    WindowState& s = S();
    if (s.stack.empty()) {
        OpenOnTop(window, windowId, std::move(viewParam));
        s.stack.push_back(windowId);
        return;
    }
    const WindowID topId = s.stack.back();
    Window* top = Registered(topId);
    if (!top)
        return;
    // Marked before the close starts, so that opens asked for from here on are queued.
    top->state = ViewState::Close;
    engine::Ref<Window> next(window);
    top->AddOnCloseComplete([next, windowId, viewParam] {
        if (next)
            OpenOnTop(next.get(), windowId, viewParam);
    });
    // The new id goes on the stack without waiting for the callback. With Buildings shown, opening
    // Credits makes the stack Buildings, Credits, and Opened() names Credits from then on.
    top->Close();
    // The shown window's own id opens again in its place.
    if (topId != windowId)
        s.stack.push_back(windowId);
}

void WindowManager::RunWaitingOpens() {
    WindowState& s = S();
    // An open that takes time ends the loop, since the top is then not at rest; its completion
    // calls this method again for the next request. A request whose window has gone is dropped and
    // the loop moves on.
    while (!s.waiting.empty() && AtRest()) {
        auto [windowId, viewParam] = std::move(s.waiting.front());
        s.waiting.pop_front();
        if (Window* window = Registered(windowId))
            OpenNow(window, windowId, std::move(viewParam));
    }
}

bool WindowManager::CloseValid(WindowID id) {
    Window* window = Registered(id);
    if (!window) {
        engine::Log::Info("Unregistered window with id - " + ToString(id));
        return false;
    }
    if (window->state == ViewState::Close) {
        engine::Log::Info("Window " + ToString(id) + " already closed");
        return false;
    }
    if (S().stack.empty()) {
        engine::Log::Info("Stack is empty");
        return false;
    }
    return true;
}

// OpenNow marked the windows below the top as Close, so CloseValid normally turns their ids away
// and an id that passes is the top one.
void WindowManager::Close(WindowID id) {
    if (!CloseValid(id))
        return;
    WindowState& s = S();
    Window* top = Registered(s.stack.back());
    if (!top || top->state == ViewState::Close)
        return;
    WindowID topId = s.stack.back();
    top->state = ViewState::Close;
    if (s.stack.size() == 1) {
        top->AddOnCloseComplete([topId] {
            if (!S().stack.empty())
                S().stack.pop_back();
            S().onClose.SafeInvoke(topId);
            RunWaitingOpens();
        });
        // Called only where the close will empty the stack, here and in CloseAllWindow.
        MenuManager::FocusedTop();
        top->Close();
        return;
    }
    // With Buildings, Credits on the stack, closing Credits pops it and opens Buildings, whose id
    // is already in place and is not pushed again. The last call matters when the window below is
    // gone; otherwise the queue usually waits for that window's own completion.
    top->AddOnCloseComplete([topId] {
        WindowState& st = S();
        st.stack.pop_back();
        WindowID belowId = st.stack.back();
        if (Window* below = Registered(belowId))
            OpenOnTop(below, belowId, nullptr);
        st.onClose.SafeInvoke(topId);
        RunWaitingOpens();
    });
    top->Close();
}

void WindowManager::CloseLast() {
    if (!S().stack.empty())
        Close(S().stack.back());
}

bool WindowManager::CloseAllWindow(std::function<void()> closeComplete) {
    WindowState& s = S();
    if (s.stack.empty())
        return false;
    WindowID topId = s.stack.back();
    if (!CloseValid(topId))
        return false;
    Window* top = Registered(topId);
    top->state = ViewState::Close;
    // The stack keeps its entries until the top has closed. The caller's callback runs before the
    // waiting opens, and an open it asks for while others wait joins the end of the queue.
    top->AddOnCloseComplete([topId, closeComplete = std::move(closeComplete)] {
        S().stack.clear();
        S().onClose.SafeInvoke(topId);
        if (closeComplete)
            closeComplete();
        RunWaitingOpens();
    });
    MenuManager::FocusedTop();
    top->Close();
    return true;
}

bool WindowManager::IsOpen(WindowID id) {
    Window* window = Registered(id);
    return window && window->state == ViewState::Open;
}

bool WindowManager::IsStackEmpty() { return S().stack.empty(); }

WindowID WindowManager::Opened() { return S().stack.empty() ? WindowID::Unregistered : S().stack.back(); }

std::string WindowManager::TopName() {
    return S().stack.empty() ? std::string() : ToString(S().stack.back());
}

int WindowManager::WaitingOpenCount() { return static_cast<int>(S().waiting.size()); }

std::vector<Window*> WindowManager::RegisteredWindows() { return S().windows.Screens(); }

std::string WindowManager::StackToString() { return S().windows.Dump(Marvolt::UI::TopFirst(S().stack)); }

std::string WindowManager::DictionaryToString() { return S().windows.Dump(); }

Marvolt::Event<WindowID>& WindowManager::Opening() { return S().opening; }
Marvolt::Event<WindowID>& WindowManager::OnOpenWindow() { return S().onOpenWindow; }
Marvolt::Event<WindowID>& WindowManager::OnClose() { return S().onClose; }
