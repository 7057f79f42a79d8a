#pragma once
// The windows: registered when they are created, made on their first open from the pool's
// window templates (named like their ids), and kept on a stack of which only the top is
// shown. Opening a window over a shown one first closes the shown one; closing the top
// opens the one below again, without parameters. While the top window opens or closes no
// change is taken. Main thread only.

#include "foundation/Event.h"
#include "ui/RegisterAttributes.h"
#include "ui/ViewParam.h"
#include "ui/WindowID.h"

#include <functional>
#include <memory>
#include <string>

namespace Marvolt::UI {
class Window;
}

class WindowManager {
public:
    using Window = Marvolt::UI::Window;
    using ViewParamPtr = std::shared_ptr<Marvolt::UI::ViewParam>;

    static void Registration(Window* window, const Marvolt::UI::WindowRegisterAttribute* regAttribute);
    // The registered window, else one made from its template; null when neither exists.
    static Window* Get(WindowID windowID);
    template <class T> static T* Get(WindowID windowID) { return dynamic_cast<T*>(Get(windowID)); }
    static Window* PreloadWindow(WindowID windowId);
    static void Open(WindowID windowId, ViewParamPtr viewParam);
    static void Close(WindowID id);
    static void CloseLast();
    static void CloseAllWindow(std::function<void()> closeComplete);
    static bool IsOpen(WindowID id);
    static bool IsStackEmpty();
    // The top id whatever its state; Unregistered with an empty stack.
    static WindowID Opened();
    static std::string TopName();

    static Marvolt::Event<WindowID>& Opening();
    static Marvolt::Event<WindowID>& OnOpenWindow();
    static Marvolt::Event<WindowID>& OnClose();

private:
    static void OpenOnTop(Window* window, WindowID windowId, ViewParamPtr viewParam);
    static bool CloseValid(WindowID id);
};
