/*
 * Runs a hero's upgrade button that is paid for by watching a video. A click asks the
 * advertisement service for the video, OnVideo turns the answer into one card from the store, and
 * the hero's events bring the button's state and label up to date.
 */
#include "heroes/AdsHeroUpgradeView.h"

#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "store/Store.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

using Marvolt::Localization::Texts;

void AdsHeroUpgradeView::ShowLabel() {
    if (!hero)
        return;
    SetLabel(hero->IsLocked() ? Texts::Store_label_free() + " <q=cam>" : Texts::Buildings_upgradeButton());
}

void AdsHeroUpgradeView::SetIsVisible(bool value) {
    visible = value;
    ShowButton(value);
}

// The argument is ignored: the state follows from the hero's level alone, so callers pass true
// just to have it worked out again. Without a hero the button is hidden.
void AdsHeroUpgradeView::SetIsActive(bool) {
    const bool below = hero && !hero->IsLastLevel();
    active = below;
    SetIsVisible(below);
    SetBounceAnimationState(below);
    Paint(true);
}

void AdsHeroUpgradeView::LanguageOnChanged() { ShowLabel(); }

void AdsHeroUpgradeView::Initialize(std::shared_ptr<Hero> shown) {
    hero = std::move(shown);
    SetIsActive(true);
    ShowLabel();
}

void AdsHeroUpgradeView::CardOnAdded(HeroId, int) { SetIsActive(true); }

void AdsHeroUpgradeView::HeroOnUnlocked(const HeroUnlockedEventArgs&) {
    SetIsActive(true);
    // An ads hero's unlock is shown on its own card, not by the unlock popup.
    HeroesController::Instance().RemoveHeroFromNewList(*hero);
    ShowLabel();
}

void AdsHeroUpgradeView::HeroOnUpgraded(HeroId) {
    SetIsActive(true);
    ShowLabel();
}

void AdsHeroUpgradeView::UpgradeButtonOnClick() {
    if (!hero || hero->IsLastLevel())
        return;
    // The answer may come after this view is gone, so the callback holds a Ref and checks it.
    engine::Ref<AdsHeroUpgradeView> self(this);
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        "BuildUpgrade",
        [self](bool watched) {
            if (AdsHeroUpgradeView* view = self.get())
                view->OnVideo(watched);
        },
        nullptr);
}

void AdsHeroUpgradeView::OnVideo(bool watched) {
    if (!hero)
        return;
    if (!watched) {
        auto monolog = std::make_shared<Marvolt::UI::MonologData>(Texts::Reward_monolog_video_not_available(),
                                                                  MentorEmotion::Panic);
        PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
        return;
    }
    // The card is granted (and saved) at once; it may unlock the hero.
    Store::Instance().BuyHeroCard(hero->Id(), 1);
    // Asked after the card is granted, since the card can change both answers. A hero still
    // locked, or short of its next target, simply keeps the card.
    if (!hero->IsLocked() && hero->CanUpgrade())
        hero->Upgrade(true);
}
