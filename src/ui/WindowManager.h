#pragma once
// The windows: registered when they are created, made on their first open from the pool's
// window templates (named like their ids), and kept on a stack of which only the top is
// shown. Opening a window over a shown one first closes the shown one; closing the top
// opens the one below again, without parameters. Opening the shown window's own id closes
// it and opens it again with the new parameters, without a second entry on the stack.
//
// While the top window opens or closes nothing else runs: a close then is refused with a log
// line, and an open waits and is carried out, in the order asked, as soon as the windows are
// at rest again (the top window open, or none left). Main thread only.

#include "foundation/Event.h"
#include "ui/RegisterAttributes.h"
#include "ui/ViewParam.h"
#include "ui/WindowID.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // The first registered window that is a T; makes none.
    template <class T> static T* Get() {
        for (Window* window : RegisteredWindows())
            if (T* found = dynamic_cast<T*>(window))
                return found;
        return nullptr;
    }
    static Window* PreloadWindow(WindowID windowId);
    static void Open(WindowID windowId, ViewParamPtr viewParam);
    static void Close(WindowID id);
    static void CloseLast();
    // Closes the top window (the others leave the stack unseen) and runs closeComplete when
    // it has closed. True when that close has started; false, and closeComplete is not run,
    // when there is no window or the top window is still opening or closing (logged).
    static bool CloseAllWindow(std::function<void()> closeComplete);
    static bool IsOpen(WindowID id);
    static bool IsStackEmpty();
    // The top id whatever its state; Unregistered with an empty stack.
    static WindowID Opened();
    static std::string TopName();
    // Opens asked for while the top window opened or closed, not carried out yet.
    static int WaitingOpenCount();
    // Debug dumps: "SettingsWindow[Open]" per stacked window from the top, or per registered
    // window, each followed by a line break.
    static std::string StackToString();
    static std::string DictionaryToString();

    static Marvolt::Event<WindowID>& Opening();
    static Marvolt::Event<WindowID>& OnOpenWindow();
    static Marvolt::Event<WindowID>& OnClose();

private:
    static std::vector<Window*> RegisteredWindows();
    static void OpenOnTop(Window* window, WindowID windowId, ViewParamPtr viewParam);
    static void OpenNow(Window* window, WindowID windowId, ViewParamPtr viewParam);
    static bool CloseValid(WindowID id);
    static bool AtRest();
    static void RunWaitingOpens();
};
