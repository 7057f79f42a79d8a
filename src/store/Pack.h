#pragma once
// The paid goods and offers of the store, by identity: the six crystal packs, the four
// special offers, the three booster packs, the starter pack and the membership.

#include "foundation/Nrbf.h"

#include <cstdint>

enum class Pack : int32_t {
    Crystals1 = 0,
    Crystals2 = 1,
    Crystals3 = 2,
    Crystals4 = 3,
    Crystals5 = 4,
    Crystals6 = 5,
    SpecialOffer1 = 6,
    SpecialOffer2 = 7,
    SpecialOffer3 = 8,
    SpecialOffer4 = 9,
    DestroyPack = 10,
    ShufflePack = 11,
    HandPack = 12,
    StarterPack = 13,
    Subscription = 14,
};
NRBF_ENUM(Pack, "Pack")

// "Crystals1" … "Subscription"; a value that is no pack reads as its number.
const char* PackName(Pack pack);
