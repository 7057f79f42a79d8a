#include "screens/BuildingsCountIndicator.h"

#include "screens/UIGameplay.h"
#include "ui/ButtonBounceAnimation.h"

void BuildingsCountIndicator::Init() {
    UIGameplay::ChangeMenuNotificationCount().Add([this](int) { OnMenuCount(); }, this);
    // A menu made after the last count shows the count of now.
    OnMenuCount();
}

void BuildingsCountIndicator::OnMenuCount() {
    const int buildings = buildingsCount ? buildingsCount() : UIGameplay::CheckNewBuildingsCount();
    ShowBouncing(buildings, BuildingsButtonBounceAnimation.get());
}
