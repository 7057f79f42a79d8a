#pragma once
// The player's way out of the hero choose window that opens before every new game once the
// first run is over: the window's start button, pressed once the window is open and on top.

#include "heroes/UIHeroChoose.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

namespace hero_choose_testing {

// The hero choose window when it is open (its open animation over) and on top; null otherwise.
// (Asked only once it is on top: the manager's Get would make a window not made yet.)
inline UIHeroChoose* OpenHeroChoose() {
    if (WindowManager::Opened() != WindowID::HeroChoose)
        return nullptr;
    auto* window = dynamic_cast<UIHeroChoose*>(WindowManager::Get(WindowID::HeroChoose));
    return window && window->state == ViewState::Open ? window : nullptr;
}

// The start button of the open hero choose window (a window test clicks it where it shows);
// null when the window is not open.
inline TouchItem* StartButton() {
    UIHeroChoose* window = OpenHeroChoose();
    return window ? window->StartGameButton.get() : nullptr;
}

// Presses the start button of the open hero choose window (the new game starts when the
// window has closed); false when the window is not open or has no start button.
inline bool PressStart() {
    TouchItem* start = StartButton();
    if (!start)
        return false;
    start->OnClick.SafeInvoke();
    return true;
}

// Steps frames (step() steps one) until the hero choose window is open, then presses its
// start button; false when it does not open within the frames.
template <class StepOneFrame> bool PressStartOnceOpen(StepOneFrame step, int frames = 120) {
    for (int i = 0; i < frames; ++i) {
        if (PressStart())
            return true;
        step();
    }
    return PressStart();
}

// The player's start of a new game: once the hero choose window is open its start button is
// pressed, then frames until the window has closed (its close starts the game); false when
// the window does not open or close within the frames.
template <class StepOneFrame> bool StartThroughHeroChoose(StepOneFrame step, int frames = 120) {
    if (!PressStartOnceOpen(step, frames))
        return false;
    auto closed = [] {
        const Marvolt::UI::Window* window = WindowManager::Get(WindowID::HeroChoose);
        return !window || (window->state == ViewState::Close && !window->isOpened);
    };
    for (int i = 0; i < frames && !closed(); ++i)
        step();
    return closed();
}

} // namespace hero_choose_testing
