#pragma once
// One building level's upgrade as it is saved: its upgrade level, what it is worth, the
// videos watched toward the next upgrade, and whether it is new to the player.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class BuildData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    int32_t Level = 0;
    int32_t UpgradeLevel = 1;
    // The level's population, cut to an integer.
    int32_t Score = 0;
    // Coins the building is worth at its upgrade level.
    int32_t Soft = 0;
    int32_t ViewedAdsCount = 0;
    int32_t NeedAdsCount = 0;
    bool IsNew = false;

    BuildData() = default;
    // A building level at upgrade level 1, as a new player has it.
    explicit BuildData(int level);
    // Soft and NeedAdsCount for the current upgrade level, Score from the level table.
    void Recompute();

    NRBF_RECORD("BuildData")
    template <class F> static void NrbfFields(F& f) {
        f("Level", &BuildData::Level);
        f("UpgradeLevel", &BuildData::UpgradeLevel);
        f("Score", &BuildData::Score);
        f("Soft", &BuildData::Soft);
        f("ViewedAdsCount", &BuildData::ViewedAdsCount);
        f("NeedAdsCount", &BuildData::NeedAdsCount);
        f("IsNew", &BuildData::IsNew);
    }
};
