#pragma once
// The switch from one side menu to another by a slide: the closing side menu is set Close and
// told StartClose at once; Start slides the common parent of the opening side menu on its
// local x to the negative of that side menu's local x in 0.25 s, so that it comes to the
// middle, and closes the other side menu (Close) at once; when the slide ends the closing
// side menu's OnClose runs, the opening one is set Open and opened (Open). The transition
// keeps itself alive until then. A side menu without a parent opens at once.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ViewParam.h"

#include <memory>

namespace Marvolt::UI {

class SideMenu;

class TransitionBetweenSideMenu : public std::enable_shared_from_this<TransitionBetweenSideMenu> {
public:
    static constexpr float SlideSeconds = 0.25f;

    // Raised when the slide has ended and the new side menu is open.
    Marvolt::Event<> OnComplete;

    TransitionBetweenSideMenu() = default;
    TransitionBetweenSideMenu(SideMenu* sideMenuOpen, SideMenu* sideMenuClose,
                              std::shared_ptr<ViewParam> paramOpenSideMenu = nullptr);

    void Start();

    SideMenu* sideMenuOpen() const { return sideMenuOpen_.get(); }
    SideMenu* sideMenuClose() const { return sideMenuClose_.get(); }

private:
    void Slid();

    engine::Ref<SideMenu> sideMenuOpen_;
    engine::Ref<SideMenu> sideMenuClose_;
    std::shared_ptr<ViewParam> paramOpenSideMenu_;
};

} // namespace Marvolt::UI
