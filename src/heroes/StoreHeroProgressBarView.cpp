/*
 * Dresses the base progress bar for the store: Initialize() picks the front sprite by the shown
 * hero's rarity, and SetProgress() sets the upgrade icon from CanUpgrade() once the base has
 * updated.
 */
#include "heroes/StoreHeroProgressBarView.h"

#include "heroes/Hero.h"
#include "heroes/Rarity.h"

void StoreHeroProgressBarView::Initialize(std::shared_ptr<Hero> shown) {
    HeroProgressbarView::Initialize(std::move(shown));
    if (engine::SpriteRenderer* front = FrontSprite.get(); front && HeroShown())
        front->sprite = "card_progbar_front_" + ::Rarity::GetRarityString(HeroShown()->RarityType());
}

void StoreHeroProgressBarView::SetProgress() {
    HeroProgressbarView::SetProgress();
    if (engine::SpriteRenderer* icon = _upgradeIcon.get())
        icon->sprite = CanUpgrade() ? "Store/upgrade_ready" : "Store/upgrade_idle";
}
