#include "ui/BackManager.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resettable.h"
#include "foundation/GameAnswers.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

namespace {

bool TutorialCompleted() { return Marvolt::GameAnswers::Current().IsTutorialCompleted(); }

// The engine's hook that reads the back key; 0 when none is set.
int& BackKeyHook() {
    static int hook = 0;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            if (hook)
                engine::Engine::RemoveHook(hook);
            hook = 0;
        });
    }
    return hook;
}

} // namespace

void BackManager::Back() {
    if (!PopupManager::IsQueueEmpty()) {
        PopupManager::CloseLast();
    } else if (!WindowManager::IsStackEmpty()) {
        if (WindowManager::Opened() == WindowID::Tutorial && !TutorialCompleted()) {
            if (Marvolt::UI::Window* tutorial = WindowManager::Get(WindowID::Tutorial))
                tutorial->OnBackPressed();
            return;
        }
        // A window that may not be left now (it waits for a choice) stays.
        if (Marvolt::UI::Window* top = WindowManager::Get(WindowManager::Opened()))
            if (!top->CanCloseOpen())
                return;
        WindowManager::CloseLast();
    } else if (!MenuManager::IsStackEmpty()) {
        // Nor does a menu that may not be left now (its opening animation runs).
        if (Marvolt::UI::Menu* top = MenuManager::Get(MenuManager::Top()))
            if (!top->CanCloseOpen())
                return;
        MenuManager::CloseLast();
    }
}

void BackManager::BackKey() {
    // A popup that takes the key itself (the chest popup) is not closed by it.
    if (!PopupManager::IsQueueEmpty())
        if (Marvolt::UI::Popup* head = PopupManager::Get(PopupManager::Head().id());
            head && head->OnBackKey())
            return;
    // Nor is a top window that takes it itself (the roulette).
    if (PopupManager::IsQueueEmpty() && !WindowManager::IsStackEmpty())
        if (Marvolt::UI::Window* top = WindowManager::Get(WindowManager::Opened()); top && top->OnBackKey())
            return;
    if (!IsEmpty()) {
        Back();
        return;
    }
    // Nothing above the main menu: the key is the main menu's own back action (the game
    // screen offers the exit popup).
    if (Marvolt::UI::Menu* main = MenuManager::Get(MenuManager::mainMenuId()))
        main->OnBackPressed();
}

bool BackManager::IsEmpty() {
    return PopupManager::IsQueueEmpty() && WindowManager::IsStackEmpty() && MenuManager::IsStackEmpty();
}

std::string BackManager::TopItemName() {
    std::string window = WindowManager::TopName();
    return window.empty() ? MenuManager::TopName() : window;
}

void BackManager::ListenToBackKey() {
    int& hook = BackKeyHook();
    if (hook)
        return;
    hook = engine::Engine::AddHook(engine::FramePhase::BeforeUpdate, [] {
        using engine::Input;
        using engine::KeyCode;
        if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Back))
            BackKey();
    });
    // The engine drops its hooks when it stops; a later start listens again when asked.
    engine::Engine::AddQuitHook([] { BackKeyHook() = 0; });
}
