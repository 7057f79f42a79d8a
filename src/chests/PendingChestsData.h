#pragma once
// The chests asked for and not yet wholly granted, as they are saved: each is written when an
// opener asks for it, then again with its content once rolled, and each card's grant takes
// its item out. A start that finds one grants what is left (PendingChests).

#include "common/ChestType.h"
#include "common/HeroId.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PendingHeroCards {
public:
    HeroId Hero = HeroId::None;
    int32_t Count = 0;

    PendingHeroCards() = default;
    PendingHeroCards(HeroId hero, int32_t count) : Hero(hero), Count(count) {}

    NRBF_RECORD("PendingHeroCards")
    template <class F> static void NrbfFields(F& f) {
        f("Hero", &PendingHeroCards::Hero);
        f("Count", &PendingHeroCards::Count);
    }
};

class PendingChest {
public:
    // Saved fields, in their saved order.
    int32_t Id = 0;
    ::ChestType ChestType = ::ChestType::Gift;
    std::string Place;
    // False until the content was rolled: a start then rolls it.
    bool HasContent = false;
    int32_t Coin = 0;
    int32_t Crystal = 0;
    int32_t Shuffle = 0;
    int32_t Change = 0;
    int32_t Destroy = 0;
    std::vector<std::shared_ptr<PendingHeroCards>> Heroes;

    NRBF_RECORD("PendingChest")
    template <class F> static void NrbfFields(F& f) {
        f("Id", &PendingChest::Id);
        f("ChestType", &PendingChest::ChestType);
        f("Place", &PendingChest::Place);
        f("HasContent", &PendingChest::HasContent);
        f("Coin", &PendingChest::Coin);
        f("Crystal", &PendingChest::Crystal);
        f("Shuffle", &PendingChest::Shuffle);
        f("Change", &PendingChest::Change);
        f("Destroy", &PendingChest::Destroy);
        f("Heroes", &PendingChest::Heroes);
    }
};

class PendingChestsData : public Marvolt::Data::Data {
public:
    int32_t NextId = 1;
    std::vector<std::shared_ptr<PendingChest>> Chests;

    NRBF_RECORD("PendingChestsData")
    template <class F> static void NrbfFields(F& f) {
        f("NextId", &PendingChestsData::NextId);
        f("Chests", &PendingChestsData::Chests);
    }
};
