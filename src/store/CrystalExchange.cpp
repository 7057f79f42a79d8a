/*
 * Swaps crystals for coins on a tap and keeps the price's colour in step with the wallet. Awake
 * fills the labels and subscribes to the button and to the store's crystal changes; OnDestroy
 * takes both subscriptions back.
 */
#include "store/CrystalExchange.h"

#include "store/ButtonPress.h"
#include "store/Store.h"
#include "ui/TouchItem.h"

void CrystalExchange::Awake() {
    if (Marvolt::Text* crystals = crystalText.get())
        crystals->SetTextValue(std::to_string(crystalCost));
    if (Marvolt::Text* coins = coinText.get())
        coins->SetTextValue(std::to_string(coinCount));
    engine::Ref<CrystalExchange> self(this);
    if (TouchItem* item = button.get())
        item->OnClick.Add(engine::WhileAlive(this, &CrystalExchange::Exchange), this);
    Store::ChangeCrystal().Add(
        [self](const ConsumableChangeEventArgs&) {
            if (self)
                self->Recolour();
        },
        this);
    // No change event has come yet, so the first colour is set by hand.
    Recolour();
}

void CrystalExchange::OnDestroy() {
    Store::ChangeCrystal().RemoveOwner(this);
    if (TouchItem* item = button.get())
        item->OnClick.RemoveOwner(this);
}

void CrystalExchange::Recolour() {
    if (Marvolt::Text* crystals = crystalText.get())
        crystals->SetColor32(Store::Instance().AllCrystal() >= crystalCost ? ButtonPress::Affordable
                                                                           : ButtonPress::TooDear);
}

void CrystalExchange::Exchange() {
    Store& store = Store::Instance();
    if (store.AllCrystal() < crystalCost)
        return;
    // The spend can still be refused, and the coins are granted only after it has gone through.
    if (!store.UseCrystals(crystalCost, "exchange"))
        return;
    store.BuyCoins(coinCount, "unknown", false, AccrualType::Earned);
}
