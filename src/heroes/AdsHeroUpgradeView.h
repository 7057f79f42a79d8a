#pragma once
// The upgrade button of an ads hero's card: a rewarded video ("BuildUpgrade") for one card
// of the hero, "{store_label_free} <q=cam>" while the hero is locked and
// "buildings_upgradeButton" after; a card that reaches the next target upgrades the hero
// without coins. Shown and bouncing while the hero is below its last level. Its unlock is
// not announced by the unlock popup. Pooled ("AdsHeroUpgradeView").

#include "heroes/HeroUpgradeView.h"

class AdsHeroUpgradeView : public HeroUpgradeView {
public:
    static constexpr const char* TemplateName = "AdsHeroUpgradeView";

    void SetIsVisible(bool value) override;
    void SetIsActive(bool value) override;
    void LanguageOnChanged() override;
    void Initialize(std::shared_ptr<Hero> shown) override;
    void UpgradeButtonOnClick() override;
    void CardOnAdded(HeroId id, int count) override;
    void HeroOnUnlocked(const HeroUnlockedEventArgs& e) override;
    void HeroOnUpgraded(HeroId id) override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void ShowLabel();
    void OnVideo(bool watched);
};
