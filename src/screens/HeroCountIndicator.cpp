/*
 * Refreshes the badge on each menu count event, taking the number from heroCount or, when that is
 * unset, from UIGameplay.
 */
#include "screens/HeroCountIndicator.h"

#include "screens/UIGameplay.h"
#include "ui/ButtonBounceAnimation.h"

void HeroCountIndicator::Init() {
    UIGameplay::ChangeMenuNotificationCount().Add([this](int) { OnMenuCount(); }, this);
}

void HeroCountIndicator::OnMenuCount() {
    const int heroes = heroCount ? heroCount() : UIGameplay::CheckHeroNotificationCount();
    ShowBouncing(heroes, HeroButtonBounceAnimation.get());
}
