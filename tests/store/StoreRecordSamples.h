#pragma once
// Sample records of the store's saved classes, for their golden files and round trips.

#include "store/AdsChest.h"
#include "store/BonusOfferWithConsumables.h"
#include "store/Consumable.h"
#include "store/EpicOffer.h"
#include "store/LegendaryOffer.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/Reward.h"
#include "store/SpecialOffersPack.h"
#include "store/StartPackOneChestPlusSoft.h"
#include "store/StoreData.h"
#include "store/TwoOffer.h"

#include "engine/Random.h"

#include <memory>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {
// Sets what only the schedule's clock would set.
struct SpecialOffersPackTestAccess {
    static void Run(SpecialOffersPack& pack, std::shared_ptr<SpecialOffer> current, Nrbf::DateTime start) {
        pack._current = std::move(current);
        pack._startTime = start;
    }
    static void DropCompleted(SpecialOffersPack& pack) { pack._completedOffers = nullptr; }
};
} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem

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

// Each kind of offer, priced as the game prices it.
namespace offers = Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;
inline std::shared_ptr<offers::TwoOffer> MakeSampleTwoOffer() {
    auto offer = std::make_shared<offers::TwoOffer>();
    offer->AddDuration(48);
    return offer;
}
inline std::shared_ptr<offers::LegendaryOffer> MakeSampleLegendaryOffer() {
    auto offer = std::make_shared<offers::LegendaryOffer>(1500, 5, 5000, 3, ChestType::Legendary);
    offer->AddPrice(Pack::SpecialOffer3).AddDuration(12.5f);
    return offer;
}
inline std::shared_ptr<offers::EpicOffer> MakeSampleEpicOffer() {
    auto offer = std::make_shared<offers::EpicOffer>(700, 10, 1500, ChestType::Gold);
    offer->AddPrice(Pack::SpecialOffer2);
    return offer;
}
inline std::shared_ptr<offers::OneChestAndHardWithCards> MakeSampleOneChestAndHardWithCards() {
    auto offer = std::make_shared<offers::OneChestAndHardWithCards>(700, 5, 2, ChestType::Legendary);
    offer->AddPrice(50).AddDuration(24);
    return offer;
}
inline std::shared_ptr<offers::BonusOfferWithConsumables> MakeSampleBonusOfferWithConsumables() {
    auto offer = std::make_shared<offers::BonusOfferWithConsumables>(500, 50, 20, 20);
    offer->AddPrice(Pack::SpecialOffer4).AddDuration(24);
    return offer;
}
inline std::shared_ptr<offers::StartPackOneChestPlusSoft> MakeSampleStartPackOneChestPlusSoft() {
    auto offer = std::make_shared<offers::StartPackOneChestPlusSoft>(2500, ChestType::Box);
    offer->AddPrice().AddDuration(6);
    return offer;
}

// Half a cycle in: the two-offer container ran (twice in the completed list) and its epic
// inner offer was claimed; the crystals-and-chest offer runs since the sample moment. The
// free gift's available lists are its pools, as in a fresh pack.
inline std::shared_ptr<Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack>
MakeSampleSpecialOffersPack() {
    using namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;
    engine::Random::InitState(46);
    auto pack = std::make_shared<SpecialOffersPack>();
    const Marvolt::Nrbf::DateTime moment{639079560000000000LL, Marvolt::Nrbf::DateTime::Kind::Local};
    auto offers = pack->GetOffers();
    auto epic = std::make_shared<EpicOffer>(700, 10, 1500, ChestType::Legendary);
    epic->AddPrice(Pack::SpecialOffer2);
    pack->SetBoughtSpecialOffers({epic});
    pack->SetCompletedOffers({offers[0], offers[0]});
    SpecialOffersPackTestAccess::Run(*pack, offers[1], moment);
    pack->StartTimeDelayFreeGift = moment;
    pack->StartTimeDelayChangeFreeGift = {moment.ticks + 3'000'000'000LL, moment.kind};
    return pack;
}

} // namespace store_testing
