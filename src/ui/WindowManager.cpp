#include "ui/WindowManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "ui/MenuManager.h"
#include "ui/Window.h"

#include <vector>

namespace {

using Marvolt::UI::Window;

struct WindowState {
    std::vector<std::pair<WindowID, engine::Ref<Window>>> windows;
    std::vector<WindowID> stack; // bottom first
    Marvolt::Event<WindowID> opening, onOpenWindow, onClose;
};

WindowState& S() {
    static std::unique_ptr<WindowState> state;
    if (!state) {
        state = std::make_unique<WindowState>();
        engine::Resettable::Register([] { state.reset(); });
    }
    return *state;
}

Window* Registered(WindowID id) {
    for (auto& [key, window] : S().windows)
        if (key == id)
            return window.get();
    return nullptr;
}

} // namespace

void WindowManager::Registration(Window* window, const Marvolt::UI::WindowRegisterAttribute* regAttribute) {
    if (!window || !regAttribute)
        return;
    if (Registered(regAttribute->id)) {
        engine::Log::Warning("Window " + ToString(regAttribute->id) + " already registered");
        return;
    }
    S().windows.emplace_back(regAttribute->id, window);
}

Window* WindowManager::Get(WindowID windowID) {
    if (Window* window = Registered(windowID))
        return window;
    return PreloadWindow(windowID);
}

Window* WindowManager::PreloadWindow(WindowID windowId) {
    const std::string name = ToString(windowId);
    for (const auto& entry : Marvolt::PoolObjects::Instance().WindowList) {
        engine::GameObject* original = entry.get();
        if (!original || original->name() != name)
            continue;
        engine::GameObject* copy = engine::Instantiate(original);
        copy->SetName(name);
        // The copy registers itself as it wakes.
        copy->SetActive(true);
        return Registered(windowId);
    }
    return nullptr;
}

void WindowManager::OpenOnTop(Window* window, WindowID windowId, ViewParamPtr viewParam) {
    engine::Ref<Window> opened(window);
    window->AddOnOpenComplete([opened, windowId] {
        if (opened)
            opened->state = ViewState::Open;
        S().onOpenWindow.SafeInvoke(windowId);
    });
    window->Open(std::move(viewParam));
    S().opening.SafeInvoke(windowId);
}

void WindowManager::Open(WindowID windowId, ViewParamPtr viewParam) {
    Window* window = Get(windowId);
    if (!window) {
        engine::Log::Info("Unregistered window " + ToString(windowId));
        return;
    }
    WindowState& s = S();
    if (s.stack.empty()) {
        OpenOnTop(window, windowId, std::move(viewParam));
        s.stack.push_back(windowId);
        return;
    }
    Window* top = Registered(s.stack.back());
    if (!top || top->state == ViewState::Close)
        return;
    top->state = ViewState::Close;
    engine::Ref<Window> next(window);
    top->AddOnCloseComplete([next, windowId, viewParam] {
        if (next)
            OpenOnTop(next.get(), windowId, viewParam);
    });
    top->Close();
    s.stack.push_back(windowId);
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
        });
        MenuManager::FocusedTop();
        top->Close();
        return;
    }
    top->AddOnCloseComplete([topId] {
        WindowState& st = S();
        st.stack.pop_back();
        WindowID belowId = st.stack.back();
        if (Window* below = Registered(belowId))
            OpenOnTop(below, belowId, nullptr);
        st.onClose.SafeInvoke(topId);
    });
    top->Close();
}

void WindowManager::CloseLast() {
    if (!S().stack.empty())
        Close(S().stack.back());
}

void WindowManager::CloseAllWindow(std::function<void()> closeComplete) {
    WindowState& s = S();
    if (s.stack.empty())
        return;
    WindowID topId = s.stack.back();
    if (!CloseValid(topId))
        return;
    Window* top = Registered(topId);
    top->state = ViewState::Close;
    top->AddOnCloseComplete([topId, closeComplete = std::move(closeComplete)] {
        S().stack.clear();
        S().onClose.SafeInvoke(topId);
        if (closeComplete)
            closeComplete();
    });
    MenuManager::FocusedTop();
    top->Close();
}

bool WindowManager::IsOpen(WindowID id) {
    Window* window = Registered(id);
    return window && window->state == ViewState::Open;
}

bool WindowManager::IsStackEmpty() { return S().stack.empty(); }

WindowID WindowManager::Opened() { return S().stack.empty() ? WindowID::Unregistered : S().stack.back(); }

std::string WindowManager::TopName() { return S().stack.empty() ? std::string() : ToString(S().stack.back()); }

Marvolt::Event<WindowID>& WindowManager::Opening() { return S().opening; }
Marvolt::Event<WindowID>& WindowManager::OnOpenWindow() { return S().onOpenWindow; }
Marvolt::Event<WindowID>& WindowManager::OnClose() { return S().onClose; }
