#pragma once
// A chest earned by watching rewarded videos: the videos counted toward it and the videos it
// needs. The store keeps a queue of them.

#include "common/ChestType.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class AdsChest {
public:
    // Saved fields, in their saved order.
    int32_t AdsCurrent = 0;
    int32_t AdsTotal = 0;
    ::ChestType ChestType = ::ChestType::Tutorial;

    AdsChest() = default;
    AdsChest(int32_t adsTotal, ::ChestType chestType) : AdsTotal(adsTotal), ChestType(chestType) {}

    bool IsComplete() const { return AdsCurrent >= AdsTotal; }
    void Watch() { ++AdsCurrent; }
    void Complete() { AdsCurrent = 0; }

    NRBF_RECORD("AdsChest")
    template <class F> static void NrbfFields(F& f) {
        f("AdsCurrent", &AdsChest::AdsCurrent);
        f("AdsTotal", &AdsChest::AdsTotal);
        f("ChestType", &AdsChest::ChestType);
    }
};
