#pragma once
// The card progress of a hero under its card in the store: the hero's progress bar with its
// front in the hero's rarity ("card_progbar_front_common", "_rare", "_epic") and the upgrade
// button beside it, lit while the hero holds the cards of its next step.

#include "heroes/HeroProgressbarView.h"

class TouchItem;

class StoreHeroProgressBarView : public HeroProgressbarView {
public:
    // The fill's width when full, in world units.
    static constexpr float FillWidth = 1.5f;

    engine::Ref<engine::SpriteRenderer> FrontSprite;
    engine::Ref<TouchItem> UpgradeHeroButton;
    engine::Ref<engine::SpriteRenderer> _upgradeIcon;

    void Initialize(std::shared_ptr<Hero> shown) override;
    void SetProgress() override;
    // The hero holds the cards of its next step and has one.
    bool CanUpgrade() const { return ArrowShown(); }
};
