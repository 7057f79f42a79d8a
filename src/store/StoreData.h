#pragma once
// The store's saved record: the six wallets and the queue of chests earned by watching
// rewarded videos (the current one at the head).

#include "foundation/Data.h"
#include "foundation/Nrbf.h"
#include "store/AdsChest.h"
#include "store/Consumable.h"

#include <deque>
#include <memory>

class StoreData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    std::shared_ptr<Brickmoor::Consumable> Destroy;
    std::shared_ptr<Brickmoor::Consumable> Undo;
    std::shared_ptr<Brickmoor::Consumable> Change;
    std::shared_ptr<Brickmoor::Consumable> Shuffle;
    std::shared_ptr<Brickmoor::Consumable> Coin;
    std::shared_ptr<Brickmoor::Consumable> Crystal;
    std::deque<std::shared_ptr<AdsChest>> AdsChests;

    // Empty wallets and the designer's video chests in their listed order.
    StoreData();

    // Gives a wallet or chest that a saved file lacks (or holds twice) a fresh one of its own,
    // so that every wallet can be read and changed; true when something was mended.
    bool Mend();

    // Resets the head chest's counter and moves it to the back of the queue.
    void NextAdsChest();

    NRBF_RECORD("StoreData")
    template <class F> static void NrbfFields(F& f) {
        f("Destroy", &StoreData::Destroy);
        f("Undo", &StoreData::Undo);
        f("Change", &StoreData::Change);
        f("Shuffle", &StoreData::Shuffle);
        f("Coin", &StoreData::Coin);
        f("Crystal", &StoreData::Crystal);
        f("AdsChests", &StoreData::AdsChests);
    }
};
