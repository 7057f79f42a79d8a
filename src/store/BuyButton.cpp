/*
 * Sells a count of one booster for coins. Setting the count picks the price, and the price
 * together with the coin balance picks the label's colour, which is refreshed on every coin
 * change. A tap runs Purchase, which either buys at once or hands itself to the store as the step
 * to run after a conversion.
 */
#include "store/BuyButton.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/RemoteData.h"
#include "store/Store.h"
#include "ui/SideMenuID.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <memory>

namespace {

using Marvolt::RemoteData;

struct Sale {
    ConsumableType booster;
    const char* name;
    const char* itemType;
};

// The booster a type sells; false for a type that sells nothing.
bool SaleOf(RewardType type, Sale& sale) {
    switch (type) {
    case RewardType::Destroy:
        sale = {ConsumableType::Destroy, "destroy", "buyDestroy "};
        return true;
    case RewardType::Undo:
        sale = {ConsumableType::Undo, "undo", "buyUndo "};
        return true;
    case RewardType::Shuffle:
        sale = {ConsumableType::Shuffle, "shuffle", "buyShuffle "};
        return true;
    }
    return false;
}

} // namespace

void BuyButton::Awake() {
    button = gameObject()->GetComponent<TouchItem>();
    // Read before any press can move the button, so each press returns to this height.
    restY_ = transform()->localPosition().y;
    engine::Ref<BuyButton> self(this);
    if (TouchItem* item = button.get())
        item->OnClick.Add(engine::WhileAlive(this, &BuyButton::Purchase), this);
    // Sets no new count; it fills both labels and takes the price for the configured one.
    SetCount(count);
    Store::ChangeCoin().Add(
        [self](const ConsumableChangeEventArgs&) {
            if (self)
                self->Recolour();
        },
        this);
}

void BuyButton::OnDestroy() {
    // Both subscriptions were added with this as owner, and are removed by that same owner.
    Store::ChangeCoin().RemoveOwner(this);
    if (TouchItem* item = button.get())
        item->OnClick.RemoveOwner(this);
}

void BuyButton::SetCount(int value) {
    count = value;
    if (Marvolt::Text* label = countText.get())
        label->SetTextValue(std::to_string(count));
    SetCoinsCost();
}

void BuyButton::SetCoinsCost() {
    // A count of 3 and a count of 5 both take the pack price; the count does not multiply it.
    bool single = count == 1;
    switch (type) {
    case RewardType::Destroy:
        coinsCost = single ? RemoteData::destroyCost1 : RemoteData::destroyCost3;
        break;
    case RewardType::Undo:
        coinsCost = single ? RemoteData::undoCost1 : RemoteData::undoCost3;
        break;
    case RewardType::Shuffle:
        coinsCost = single ? RemoteData::shuffleCost1 : RemoteData::shuffleCost3;
        break;
    }
    if (Marvolt::Text* label = coinsText.get())
        label->SetTextValue(std::to_string(coinsCost));
    // The price may have changed while the coins did not, so no coin event would refresh the
    // colour.
    Recolour();
}

void BuyButton::Recolour() {
    if (Marvolt::Text* label = coinsText.get())
        label->SetColor32(Store::Instance().AllCoin() >= coinsCost ? ButtonPress::Affordable
                                                                   : ButtonPress::TooDear);
}

void BuyButton::Purchase() {
    Store& store = Store::Instance();
    if (store.AllCoin() < coinsCost) {
        // Purchase is its own continuation: it starts again from the balance check, so a balance
        // that is still short leads to another proposal, not to a purchase.
        store.ProposeConvert(coinsCost, engine::WhileAlive(this, &BuyButton::Purchase),
                             engine::WhileAlive(this, &BuyButton::NotEnoughCoins), nullptr);
        return;
    }
    Sale sale;
    if (!SaleOf(type, sale))
        return;
    // The item type ends in the count, so three Destroy boosters give "buyDestroy 3". If the store
    // refuses, neither analytics nor the press follows.
    if (!store.BuyForCoins(sale.booster, count, coinsCost, sale.itemType + std::to_string(count),
                           "conspop gain"))
        return;
    store.SendAnalytics(sale.name, count, coinsCost, "soft");
    ButtonPress::Play(transform(), restY_);
}

void BuyButton::NotEnoughCoins(int) {
    SideMenuManager::Open(SideMenuID::Store, std::make_shared<Marvolt::UI::ViewParam>("ToCoins", true));
}
