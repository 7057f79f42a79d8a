#pragma once
// The upgrade button of a hero card, for coins: "hero_upgrade" and the price while the hero
// can go up a level, lit green and bouncing; a tap upgrades when the coins are there, offers
// the crystal conversion when they are not, and goes to the store's crystals when the
// crystals are short too. Unlit (pale) it goes to the store's chests for more cards. Hidden
// while the hero is locked and at its last level. Pooled ("HeroUpgradeView").

#include "common/HeroId.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

#include <memory>
#include <string>

class ButtonBounceAnimation;
class Hero;
class HeroUnlockedEventArgs;
class TouchItem;

namespace Marvolt {
class Text;
}

struct HeroUpgradeViewState {
    std::shared_ptr<Hero> hero;
    bool active = false;
    bool visible = true;
    std::string plainLabel, coinLabel;
    Marvolt::HandlerId clickHandler = 0, cardHandler = 0;
};

class HeroUpgradeView : public engine::Component,
                        public engine::RunState<HeroUpgradeViewState>,
                        public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "HeroUpgradeView";
    // HSV (0.295, 1, 0.765) lit, HSV (0.0694, 0.2, 0.88) unlit.
    static engine::Color ActiveColor();
    static engine::Color IdleColor();

    engine::Ref<TouchItem> UpgradeButton;
    engine::Ref<engine::SpriteRenderer> _upgradeButtonSprite;
    engine::Ref<Marvolt::Text> Text;
    engine::Ref<ButtonBounceAnimation> BounceAnimation;

    virtual void SetIsVisible(bool value);
    virtual void SetIsActive(bool value);
    virtual void LanguageOnChanged();
    virtual void Initialize(std::shared_ptr<Hero> shown);
    virtual void UpgradeButtonOnClick();
    virtual void CardOnAdded(HeroId id, int count);
    virtual void HeroOnUnlocked(const HeroUnlockedEventArgs& e);
    virtual void HeroOnUpgraded(HeroId id);

    bool IsActive() const { return active; }
    // The button and its label show.
    bool IsShown() const { return visible; }
    void UpdateUpgradeButtonState() { SetIsActive(active); }
    bool BounceAnimationState() const;
    void SetBounceAnimationState(bool on);
    const std::shared_ptr<Hero>& HeroShown() const { return hero; }
    std::string Label() const;

    void Awake() override;
    void OnDestroy() override;
    void OnReturnToPool() override;
    bool CanUse() const override { return true; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

protected:
    // Shows the button and its label or hides them.
    void ShowButton(bool shown);
    void SetLabel(const std::string& text);
    void Paint(bool lit);
    void BuildLabels();
    // Pays and raises the hero a level when the coins are there, else goes for cards.
    void Upgrade();
    // The button's template with a view of that class.
    template <class View> static engine::GameObject* BuildAs(const char* name, engine::Transform* parent);
};
