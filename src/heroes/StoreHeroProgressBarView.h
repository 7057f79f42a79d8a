#pragma once
// The card progress of a hero under its card in the store: a bar of the hero's rarity filled
// by the cards held toward the next target (the unlock while locked, the next upgrade after),
// "held/target" on it ("Max level" at the last level), and the upgrade button beside it,
// lit while the hero holds the cards of its next step.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "text/Text.h"

class Hero;
class TouchItem;

class StoreHeroProgressBarView : public engine::Component {
public:
    // The fill's width when full, in world units.
    static constexpr float FillWidth = 1.5f;

    engine::Ref<engine::SpriteRenderer> _fill;
    engine::Ref<Marvolt::Text> _text;
    engine::Ref<TouchItem> UpgradeHeroButton;
    engine::Ref<engine::SpriteRenderer> _upgradeIcon;

    void Initialize(const Hero& hero);
    // The share of the target held, 0 to 1.
    float Filled() const { return _filled; }
    // The hero holds the cards of its next step and has one.
    bool CanUpgrade() const { return _canUpgrade; }

private:
    float _filled = 0;
    bool _canUpgrade = false;
};
