#include "heroes/UIHeroChoose.h"

#include "board/Board.h"
#include "ui/ScreenRegistry.h"
#include "ui/WindowManager.h"

BRICKMOOR_SCREEN(UIHeroChoose, WindowRegisterAttribute(WindowID::HeroChoose))

void UIHeroChoose::Open(Marvolt::UI::ViewParamPtr viewParam) {
    Window::Open(std::move(viewParam));
    if (Board* board = Board::Instance())
        board->IsStartNewGameAwaiting = false;
    Board::HoldTaps();
}

void UIHeroChoose::OnOpen() {
    Window::OnOpen();
    // The window manager stacks the window once its open call has returned.
    engine::Routines::Start(this, CloseNextFrame(engine::Ref<UIHeroChoose>(this)));
}

engine::Routine UIHeroChoose::CloseNextFrame(engine::Ref<UIHeroChoose> self) {
    co_await engine::WaitForNextFrame();
    if (UIHeroChoose* window = self.get(); window && window->state == ViewState::Open)
        WindowManager::Close(window->Id());
}

void UIHeroChoose::OnClose() {
    Window::OnClose();
    Board* board = Board::Instance();
    if (board && !board->IsStartNewGameAwaiting)
        board->StartNewGame();
}

void UIHeroChoose::PlayOpen(Callback done) { done(); }

void UIHeroChoose::PlayClose(Callback done) { done(); }
