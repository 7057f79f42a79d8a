/*
 * Runs a menu switch in two halves, Covered and Uncovered, driven by the two completion events of
 * a pooled fade. The constructor already starts the closing, so Start only has to set the fade
 * going.
 */
#include "ui/TransitionBetweenMenu.h"

#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "ui/Menu.h"

#include <utility>

namespace Marvolt::UI {

namespace {
void PlaceAt(View* view, float x, float y) {
    if (!view)
        return;
    engine::Vector3 at = view->transform()->position();
    view->transform()->SetPosition({x, y, at.z});
}
} // namespace

TransitionBetweenMenu::TransitionBetweenMenu(Menu* menuOpen, Menu* menuClose, std::shared_ptr<ViewParam> paramOpenMenu)
    : menuOpen_(menuOpen), menuClose_(menuClose), paramOpenMenu_(std::move(paramOpenMenu)) {
    if (menuClose) {
        menuClose->state = ViewState::Close;
    }
    screenFader_ = PoolObjects::Get<ScreenFade>(nullptr, {0, 0, -25}, true);
    if (menuClose)
        menuClose->StartClose();
}

void TransitionBetweenMenu::Start() {
    ScreenFade* fade = screenFader_.get();
    if (!fade) {
        // Both halves run inside this call, so OnComplete listeners must be added before Start.
        Covered();
        Uncovered();
        return;
    }
    // The handlers hold a shared pointer to the transition, so with a fade it must already be
    // owned by a shared_ptr, or shared_from_this fails.
    auto self = shared_from_this();
    fade->OnFadeInComplete.Add([self] { self->Covered(); });
    fade->OnFadeOutComplete.Add([self] { self->Uncovered(); });
    fade->In();
}

void TransitionBetweenMenu::Covered() {
    OnFadeInComplete.SafeInvoke();
    // The menus are looked up again at each stage, and one that is null is skipped while the rest
    // of the switch goes on.
    if (Menu* closing = menuClose_.get()) {
        PlaceAt(closing, 1000, 1000);
        closing->Close();
        closing->OnClose();
    }
    if (Menu* opening = menuOpen_.get()) {
        PlaceAt(opening, 0, 0);
        opening->Open(paramOpenMenu_);
    }
    if (ScreenFade* fade = screenFader_.get())
        fade->Out();
}

void TransitionBetweenMenu::Uncovered() {
    if (Menu* opening = menuOpen_.get()) {
        // The state is set first, so OnOpen and OnOpened already see the menu as Open.
        opening->state = ViewState::Open;
        opening->OnOpen();
        opening->OnOpened(paramOpenMenu_);
    }
    OnComplete.SafeInvoke();
}

} // namespace Marvolt::UI
