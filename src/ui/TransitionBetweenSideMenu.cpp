/*
 * Switches side menus by moving the parent of the opening one, with Slid as the finishing step.
 * Slid runs from the tween's completion, or directly from Start when there is nothing to slide.
 */
#include "ui/TransitionBetweenSideMenu.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "ui/SideMenu.h"

#include <utility>

namespace Marvolt::UI {

TransitionBetweenSideMenu::TransitionBetweenSideMenu(SideMenu* sideMenuOpen, SideMenu* sideMenuClose,
                                                     std::shared_ptr<ViewParam> paramOpenSideMenu)
    : sideMenuOpen_(sideMenuOpen), sideMenuClose_(sideMenuClose), paramOpenSideMenu_(std::move(paramOpenSideMenu)) {
    if (sideMenuClose) {
        sideMenuClose->state = ViewState::Close;
        sideMenuClose->StartClose();
    }
}

void TransitionBetweenSideMenu::Start() {
    SideMenu* opening = sideMenuOpen_.get();
    engine::Transform* parent = opening ? opening->transform()->parent() : nullptr;
    if (parent) {
        auto self = shared_from_this();
        // An opening side menu at local x 300 sends its parent to local x -300, so the two offsets
        // cancel.
        engine::Tweens::LocalMoveX(parent, -opening->transform()->localPosition().x, SlideSeconds)
            .OnComplete([self] { self->Slid(); });
    }
    // Close comes before the direct Slid call below, which keeps Close ahead of OnClose on the
    // path without a parent too.
    if (SideMenu* closing = sideMenuClose_.get())
        closing->Close();
    if (!parent)
        Slid();
}

void TransitionBetweenSideMenu::Slid() {
    if (SideMenu* closing = sideMenuClose_.get())
        closing->OnClose();
    if (SideMenu* opening = sideMenuOpen_.get()) {
        opening->state = ViewState::Open;
        opening->Open(paramOpenSideMenu_);
    }
    OnComplete.SafeInvoke();
}

} // namespace Marvolt::UI
