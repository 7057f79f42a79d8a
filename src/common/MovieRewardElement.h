#pragma once
// One reward of the free gift: what it is, how many, and whether it comes from the common
// or the rare pool. The pools and the pair on offer hold the same element objects, so
// elements compare by identity (also after a load: the special-offers pack keeps them
// shared).

#include "foundation/Nrbf.h"

#include <cstdint>

enum class MovieRewardType : int32_t {
    Destroy = 0,
    Shuffle = 1,
    Change = 2,
    Soft = 3,
    Hard = 4,
    GiftChest = 5,
    BoxChest = 6,
};
NRBF_ENUM(MovieRewardType, "MovieRewardType")

enum class RewardRarity : int32_t {
    Common = 0,
    Rare = 1,
};
NRBF_ENUM(RewardRarity, "RewardRarity")

class MovieRewardElement {
public:
    MovieRewardElement() = default;
    MovieRewardElement(MovieRewardType type, int32_t count, RewardRarity rarity)
        : Type(type), Count(count), Rarity(rarity) {}

    MovieRewardType Type = MovieRewardType::Destroy;
    int32_t Count = 0;
    RewardRarity Rarity = RewardRarity::Common;

    NRBF_RECORD("MovieRewardElement")
    template <class F> static void NrbfFields(F& f) {
        f("Type", &MovieRewardElement::Type);
        f("Count", &MovieRewardElement::Count);
        f("RewardRarity", &MovieRewardElement::Rarity);
    }
};
