/*
 * Passes the menu notification count from the UIGameplay event on to the badge and the button's
 * bounce, both behind the tutorial's gift check.
 */
#include "screens/MenuCountIndicator.h"

#include "screens/UIGameplay.h"
#include "tutorials/Tutorial.h"
#include "ui/ButtonBounceAnimation.h"

void MenuCountIndicator::Start() {
    if (ButtonBounceAnimation* bounce = MenuBounceAnimation.get())
        bounce->SetIsActive(false);
    CountIndicator::Start();
}

void MenuCountIndicator::Init() {
    UIGameplay::ChangeMenuNotificationCount().Add([this](int count) { ChangeNotificationCount(count); },
                                                  this);
}

void MenuCountIndicator::ChangeNotificationCount(int count) {
    // A count that arrives before the gift is dropped, not kept for later, so the badge and the
    // bounce change only with the next count after it.
    if (!Marvolt::Brickmoor::Tutorials::Tutorial::IsGiftGiven())
        return;
    if (ButtonBounceAnimation* bounce = MenuBounceAnimation.get())
        bounce->SetIsActive(count != 0);
    CountIndicator::ChangeNotificationCount(count);
}
