/*
 * Fills the free hero card and turns one tap into a claim. Init sets the hero and count, OnBuyTap
 * raises HeroClaimed with them, and OnReturnToPool clears them for the next use.
 */
#include "store/screens/StoreFreeHeroView.h"

#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/Rarity.h"
#include "heroes/StoreHeroesController.h"
#include "ui/BageNotificator.h"
#include "ui/TouchItem.h"

#include <string>

namespace Marvolt::Brickmoor::StoreSystem {

void StoreFreeHeroView::Init(HeroId heroId, int count) {
    _hero = HeroesController::Instance().GetHero(heroId);
    // An unknown id ends here, before the count, picture and badge are touched.
    if (!_hero) {
        SetTakesTaps(false);
        SetRarityKey("store_heroCards_vacancy");
        return;
    }
    SetTakesTaps(true);
    _count = count;
    SetRarityKey(StoreHeroesController::GetStoreHeroRarityKey(_hero->RarityType()));
    if (engine::SpriteRenderer* card = _cardSprite.get())
        card->sprite = "Store/shop_" + ::Rarity::GetRarityString(_hero->RarityType());
    if (BageNotificator* badge = _bage.get())
        badge->SetShow(true);
    if (Marvolt::Text* label = _countText.get())
        label->SetTextValue("X" + std::to_string(count));
}

bool StoreFreeHeroView::CanBuy() const { return StoreHeroesController::Instance().IsFreeHeroAvailable(); }

void StoreFreeHeroView::OnBuyTap() {
    if (!TakesTaps() || !TapCounts(_buyButton.get()) || !CanBuy() || !_hero)
        return;
    PlayClickAnimation();
    if (BageNotificator* badge = _bage.get())
        badge->SetShow(false);
    // The listeners are dropped after the event, so a listener must be added again before another
    // claim can be heard.
    HeroClaimed.SafeInvoke(FreePack{_hero->Id(), _count});
    HeroClaimed.Clear();
}

void StoreFreeHeroView::OnReturnToPool() {
    StoreCardView::OnReturnToPool();
    // A pooled view is reused, so a listener left here would receive a later hero's claim.
    HeroClaimed.Clear();
    _hero.reset();
    _count = 0;
    if (BageNotificator* badge = _bage.get())
        badge->SetShow(false);
}

} // namespace Marvolt::Brickmoor::StoreSystem
