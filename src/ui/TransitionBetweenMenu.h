#pragma once
// The switch from one menu to another under a screen fade: the closing menu is set Close
// and told StartClose at once; Start fades the screen in (0.2 s); at full cover the closing
// menu is parked at (1000, 1000) and closed (Close, then OnClose) and the opening menu is
// placed at (0, 0) and opened (Open); the fade goes out (0.2 s); at its end the opening menu
// is set Open and its OnOpen and OnOpened run. The transition keeps itself alive until then.
// Without a fade in the pool the switch happens at once.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ScreenFade.h"
#include "ui/ViewParam.h"

#include <memory>

namespace Marvolt::UI {

class Menu;

class TransitionBetweenMenu : public std::enable_shared_from_this<TransitionBetweenMenu> {
public:
    // Raised at full cover, before the menus are switched.
    Marvolt::Event<> OnFadeInComplete;
    // Raised when the new menu is in full view and open.
    Marvolt::Event<> OnComplete;

    TransitionBetweenMenu() = default;
    TransitionBetweenMenu(Menu* menuOpen, Menu* menuClose, std::shared_ptr<ViewParam> paramOpenMenu = nullptr);

    void Start();

    Menu* menuOpen() const { return menuOpen_.get(); }
    Menu* menuClose() const { return menuClose_.get(); }
    ScreenFade* screenFader() const { return screenFader_.get(); }

private:
    void Covered();
    void Uncovered();

    engine::Ref<Menu> menuOpen_;
    engine::Ref<Menu> menuClose_;
    std::shared_ptr<ViewParam> paramOpenMenu_;
    engine::Ref<ScreenFade> screenFader_;
};

} // namespace Marvolt::UI
