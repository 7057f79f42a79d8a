#pragma once
// Sample records of the store's saved classes, for their golden files and round trips.

#include "store/AdsChest.h"
#include "store/Consumable.h"
#include "store/Reward.h"
#include "store/StoreData.h"

#include <memory>

namespace store_testing {

inline std::shared_ptr<Brickmoor::Consumable> MakeSampleConsumable() {
    return std::make_shared<Brickmoor::Consumable>(12, 3);
}

inline std::shared_ptr<Brickmoor::Reward> MakeSampleReward() {
    return std::make_shared<Brickmoor::Reward>(1, 2, 3, 4);
}

inline std::shared_ptr<AdsChest> MakeSampleAdsChest() {
    auto chest = std::make_shared<AdsChest>(5, ChestType::Gold);
    chest->AdsCurrent = 2;
    return chest;
}

// Every wallet different, boosters with a bonus part, two chests in the queue.
inline std::shared_ptr<StoreData> MakeSampleStoreData() {
    auto data = std::make_shared<StoreData>();
    data->Destroy = std::make_shared<Brickmoor::Consumable>(3, 1);
    data->Undo = std::make_shared<Brickmoor::Consumable>(5, 2);
    data->Change = std::make_shared<Brickmoor::Consumable>(0, 1);
    data->Shuffle = std::make_shared<Brickmoor::Consumable>(7, 0);
    data->Coin = std::make_shared<Brickmoor::Consumable>(1530, 0);
    data->Crystal = std::make_shared<Brickmoor::Consumable>(42, 0);
    data->AdsChests.clear();
    data->AdsChests.push_back(MakeSampleAdsChest());
    data->AdsChests.push_back(std::make_shared<AdsChest>(10, ChestType::Legendary));
    return data;
}

} // namespace store_testing
