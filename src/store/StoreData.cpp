/*
 * Fills a new record with empty wallets and the listed chests, repairs one that has gaps, and
 * turns the chest queue. Mend belongs before other use of a loaded record, because NextAdsChest
 * calls the head chest without a null check.
 */
#include "store/StoreData.h"

#include "store/AdsChestsSettings.h"

#include <iterator>

StoreData::StoreData()
    : Destroy(std::make_shared<Brickmoor::Consumable>()), Undo(std::make_shared<Brickmoor::Consumable>()),
      Change(std::make_shared<Brickmoor::Consumable>()), Shuffle(std::make_shared<Brickmoor::Consumable>()),
      Coin(std::make_shared<Brickmoor::Consumable>()), Crystal(std::make_shared<Brickmoor::Consumable>()) {
    // Each chest is copied, so progress made in this record does not alter the settings list.
    for (const AdsChest& chest : AdsChestsSettings::Instance().AdsChestsSettingsList)
        AdsChests.push_back(std::make_shared<AdsChest>(chest));
}

bool StoreData::Mend() {
    bool mended = false;
    std::shared_ptr<Brickmoor::Consumable>* wallets[] = {&Destroy, &Undo, &Change, &Shuffle, &Coin, &Crystal};
    for (size_t i = 0; i < std::size(wallets); ++i) {
        auto& wallet = *wallets[i];
        if (!wallet) {
            wallet = std::make_shared<Brickmoor::Consumable>();
            mended = true;
            continue;
        }
        // The earlier holder keeps the object: if Undo and Coin share one, Coin gets a copy with
        // the same contents.
        for (size_t j = 0; j < i; ++j)
            if (wallets[j]->get() == wallet.get()) {
                wallet = std::make_shared<Brickmoor::Consumable>(*wallet);
                mended = true;
                break;
            }
    }
    // Null chests are dropped, not replaced, and the others keep their order.
    if (std::erase_if(AdsChests, [](const std::shared_ptr<AdsChest>& chest) { return !chest; }) > 0)
        mended = true;
    return mended;
}

void StoreData::NextAdsChest() {
    if (AdsChests.empty())
        return;
    // A, B, C becomes B, C, A; a lone chest is reset and stays the head.
    std::shared_ptr<AdsChest> head = AdsChests.front();
    AdsChests.pop_front();
    head->Complete();
    AdsChests.push_back(head);
}
