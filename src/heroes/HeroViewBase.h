#pragma once
// What the hero cards of the two hero windows share: the hero's name ("hero_locked" while
// locked) and level, its figure, card progress and skill lines, the new badge while the card
// is looked at, and the upgrade button (a video button for an ads hero) taken from the pool.
// A locked hero that is neither a bonus nor an ads hero shows the unlock button, which goes
// to the store's chests; a locked bonus hero shows the era that grants it instead. Both cards
// are pooled and hand their button views back when they go back.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

#include <memory>

class Hero;
class HeroAnimationView;
class HeroProgressbarView;
class HeroSkillsDescriptionsView;
class HeroUpgradeView;
class TouchItem;

namespace Marvolt {
class Text;
}

struct HeroViewState {
    std::shared_ptr<Hero> hero;
    bool onPage = false;
    engine::Ref<HeroUpgradeView> heroUpgrade;
    Marvolt::HandlerId unlockClick = 0;
};

class HeroViewBase : public engine::Component,
                     public engine::RunState<HeroViewState>,
                     public Marvolt::IPoolable {
public:
    engine::Ref<Marvolt::Text> _heroNameText;
    engine::Ref<Marvolt::Text> _heroLevelText;
    engine::Ref<HeroAnimationView> _heroAnimation;
    engine::Ref<HeroProgressbarView> _heroProgressbar;
    engine::Ref<HeroSkillsDescriptionsView> _skillsDescriptionsView;
    engine::Ref<engine::SpriteRenderer> _newIcon;
    engine::Ref<TouchItem> _unlockButton;
    engine::Ref<Marvolt::Text> _bonusHeroUnlockDescription;

    virtual void Initialize(std::shared_ptr<Hero> shown);
    // The card is on the page: the new badge while the hero is new, the idle animation.
    void PlayHeroIdle();
    virtual void StopHeroIdle();
    void UpdateUpgradeButtonState();
    const std::shared_ptr<Hero>& HeroShown() const { return hero; }
    HeroUpgradeView* HeroUpgrade() const;
    HeroAnimationView* HeroAnimation() const;
    bool OnPage() const { return onPage; }
    bool UnlockShown() const;
    bool BonusDescriptionShown() const;
    bool NewIconShown() const;

    void Awake() override;
    void OnDestroy() override;
    void OnReturnToPool() override;
    bool CanUse() const override { return true; }

protected:
    // Where the upgrade button stands on the card.
    virtual engine::Vector3 UpgradePosition(const Hero& shown) const = 0;
    virtual void OnUnlocked() {}
    // Hides the new badge and, when the card was on the page, marks the hero seen.
    void MarkSeen();
    void ShowLabels();
    // The card's template with a view of that class.
    template <class View> static View* BuildAs(const char* name, engine::Transform* parent);

private:
    void ShowLocked();
};
