/*
 * OnOpen starts a routine that closes the window a frame later; both animations report their end
 * immediately.
 */
#include "ui/PassingWindow.h"

#include "ui/WindowManager.h"

namespace Marvolt::UI {

void PassingWindow::OnOpen() {
    Window::OnOpen();
    engine::Routines::Start(this, CloseNextFrame(engine::Ref<PassingWindow>(this)));
}

engine::Routine PassingWindow::CloseNextFrame(engine::Ref<PassingWindow> self) {
    co_await engine::WaitForNextFrame();
    // The window may be gone after the wait, or covered by another, which must not be closed.
    PassingWindow* window = self.get();
    if (window && window->state == ViewState::Open && WindowManager::Opened() == window->Id())
        WindowManager::Close(window->Id());
}

void PassingWindow::PlayOpen(Callback done) { done(); }

void PassingWindow::PlayClose(Callback done) { done(); }

} // namespace Marvolt::UI
