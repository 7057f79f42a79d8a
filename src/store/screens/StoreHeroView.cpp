/*
 * Runs one hero card on sale, from showing it to selling it. Init switches the slot between
 * vacant, on sale and sold out. Taps on the card and on the progress bar's button meet in Buy,
 * which goes to Purchase directly when the coins suffice and otherwise through the store's
 * conversion offer. Purchase pays, counts and grants the card, then refreshes the price and bar,
 * so the same view can sell the next card.
 */
#include "store/screens/StoreHeroView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/StoreHeroProgressBarView.h"
#include "heroes/StoreHeroesController.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "store/screens/StorePanelHeroView.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <memory>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem {

void StoreHeroView::Start() {
    StoreCardView::Start();
    // Hooked here and not in Init, which may run again for another hero and would then add a
    // second handler.
    if (StoreHeroProgressBarView* bar = _progressBar.get())
        if (TouchItem* upgrade = bar->UpgradeHeroButton.get())
            upgrade->OnClick.Add(engine::WhileAlive(this, &StoreHeroView::OnUpgradeTap), this);
}

void StoreHeroView::OnDestroy() {
    if (StoreHeroProgressBarView* bar = _progressBar.get())
        if (TouchItem* upgrade = bar->UpgradeHeroButton.get())
            upgrade->OnClick.RemoveOwner(this);
    StoreCardView::OnDestroy();
}

void StoreHeroView::ShowPrice(bool shown) {
    if (Marvolt::Text* cost = _costLabel.get())
        cost->gameObject()->SetActive(shown);
    if (engine::SpriteRenderer* coin = _currencySprite.get())
        coin->gameObject()->SetActive(shown);
}

void StoreHeroView::Init(std::shared_ptr<Hero> hero) {
    _hero = std::move(hero);
    _soldOut = false;
    if (engine::SpriteRenderer* stamp = _soldOutSprite.get())
        stamp->gameObject()->SetActive(false);
    // Each part is set both ways from this flag, so a slot can go from hero to vacancy and back
    // without leftovers.
    const bool vacant = !_hero;
    if (StoreHeroProgressBarView* bar = _progressBar.get())
        bar->gameObject()->SetActive(!vacant);
    if (engine::SpriteRenderer* vacancy = _vacancySprite.get())
        vacancy->gameObject()->SetActive(vacant);
    if (engine::Transform* card = _heroCardViewParent.get())
        card->gameObject()->SetActive(!vacant);
    ShowPrice(!vacant);
    SetTakesTaps(!vacant);
    if (vacant) {
        _cost = 0;
        SetRarityKey("store_heroCards_vacancy");
        return;
    }
    auto& shop = StoreHeroesController::Instance();
    SetRarityKey(StoreHeroesController::GetStoreHeroRarityKey(_hero->RarityType()));
    _cost = shop.GetCostForHero(*_hero);
    if (Marvolt::Text* cost = _costLabel.get())
        cost->SetTextValue(std::to_string(_cost));
    // Taken once and reused; later heroes only call Init on the same card.
    if (!_heroView)
        _heroView = Marvolt::PoolObjects::Get<StorePanelHeroView>(_heroCardViewParent.get(), {0, 0, 0});
    if (StorePanelHeroView* card = _heroView.get())
        card->Init(_hero->Id(), 1);
    if (StoreHeroProgressBarView* bar = _progressBar.get())
        bar->Initialize(_hero);
    // Has to come last, because the sold state overrides the rarity text, price and taps set
    // above.
    if (!CanBuy())
        SetSoldState();
}

void StoreHeroView::SetSoldState() {
    _soldOut = true;
    SetRarityKey("store_heroCards_ended");
    SetTakesTaps(false);
    ShowPrice(false);
    if (engine::SpriteRenderer* stamp = _soldOutSprite.get())
        stamp->gameObject()->SetActive(true);
}

bool StoreHeroView::CanBuy() const { return _hero && StoreHeroesController::Instance().CanBuy(*_hero); }

void StoreHeroView::OnBuyTap() { Buy(_buyButton.get()); }

// Takes the button that was really tapped, so that TapCounts judges that one, whether it is the
// card or the upgrade button.
void StoreHeroView::Buy(const TouchItem* tapped) {
    if (!TakesTaps() || !TapCounts(tapped) || !_hero)
        return;
    PlayClickAnimation();
    // An exact amount is enough: 400 coins buy a card at 400, while 399 lead to the conversion
    // offer.
    if (Store::Instance().AllCoin() >= _cost) {
        Purchase();
        return;
    }
    // The answer may come after this view is gone, so the callbacks check the reference before
    // using it.
    engine::Ref<StoreHeroView> self(this);
    Store::Instance().ProposeConvert(
        _cost,
        [self] {
            if (self)
                self->Purchase();
        },
        [self](int missing) {
            if (self)
                self->NotEnoughCoins.SafeInvoke(missing);
        },
        nullptr);
}

void StoreHeroView::Purchase() {
    // Checked again because the hero or the rotation's count may have changed while a conversion
    // was being offered.
    if (!_hero || !CanBuy())
        return;
    const HeroId id = _hero->Id();
    // Kept because _cost is replaced below: if a card sold at 100 makes the next one cost 200,
    // analytics must still report 100.
    const int paid = _cost;
    // The coins first: a refused spend grants nothing.
    if (!Store::Instance().UseCoins(paid, "buyHeroCard " + ToString(id) + " 1"))
        return;
    Services::AnalyticsCollector::Instance().StoreHeroCardBought(ToString(id), 1, paid);
    auto& shop = StoreHeroesController::Instance();
    // The card is counted before the price and CanBuy are read again, so both reflect this
    // purchase.
    shop.HeroBought(id);
    Store::Instance().BuyHeroCard(id, 1);
    _cost = shop.GetCostForHero(*_hero);
    if (Marvolt::Text* cost = _costLabel.get())
        cost->SetTextValue(std::to_string(_cost));
    if (StoreHeroProgressBarView* bar = _progressBar.get())
        bar->Initialize(_hero);
    if (!CanBuy())
        SetSoldState();
    Store::Instance().SendAnalytics("card " + _hero->Name(), 1, paid, "soft");
}

void StoreHeroView::OnUpgradeTap() {
    StoreHeroProgressBarView* bar = _progressBar.get();
    if (!_hero || !bar)
        return;
    // Holding 10 of 10 cards opens the hero window and 7 of 10 buys. A target of 0 or a hero at
    // the last level also falls through to buying.
    const bool ready = _hero->TargetCardsCount() > 0 &&
                       _hero->AvailableCardsCount() >= _hero->TargetCardsCount() && !_hero->IsLastLevel();
    if (!ready) {
        Buy(bar->UpgradeHeroButton.get());
        return;
    }
    // A touch that moved was a drag, not a tap. Buy is not involved here, so TakesTaps is not
    // consulted and a sold-out card can still open the hero window.
    if (TouchItem* upgrade = bar->UpgradeHeroButton.get(); upgrade && upgrade->IsMoved)
        return;
    // The hero window turns to the hero it is opened with.
    WindowManager::Open(WindowID::HeroMenu, std::make_shared<Marvolt::UI::ViewParam>("hero", _hero->Id()));
}

} // namespace Marvolt::Brickmoor::StoreSystem
