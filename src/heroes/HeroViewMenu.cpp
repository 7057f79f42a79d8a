/*
 * Sets the upgrade button below the card's middle and marks the hero seen whenever its idle stops.
 */
#include "heroes/HeroViewMenu.h"

engine::Vector3 HeroViewMenu::UpgradePosition(const Hero&) const { return {0, -0.5f, 0}; }

void HeroViewMenu::StopHeroIdle() {
    HeroViewBase::StopHeroIdle();
    MarkSeen();
}
