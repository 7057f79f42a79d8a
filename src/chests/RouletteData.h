#pragma once
// The roulette's free spins as they are saved: the start of the current restoration period
// (network clock), the free spins left, whether the first-opening tutorial is done, and the
// slot a spin has won and not yet granted (type None: none), with its count, chance and the
// spin's reason ("Ads", "Hard" or "Tutorial"), so that a game killed during the wheel's turn
// grants it at the next start.

#include "chests/RouletteRewardType.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <string>

class RouletteData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    Marvolt::Nrbf::DateTime LastTimeGiveReward;
    int32_t SpinForAdsCount = 3;
    bool IsRouletteTutorialComplete = false;
    RouletteRewardType PendingRewardType = RouletteRewardType::None;
    int32_t PendingRewardCount = 0;
    float PendingRewardChance = 0;
    std::string PendingSpinReason;

    // A fresh record: the period started a day before the game clock's now, 3 spins.
    RouletteData();

    NRBF_RECORD("RouletteData")
    template <class F> static void NrbfFields(F& f) {
        f("LastTimeGiveReward", &RouletteData::LastTimeGiveReward);
        f("SpinForAdsCount", &RouletteData::SpinForAdsCount);
        f("IsRouletteTutorialComplete", &RouletteData::IsRouletteTutorialComplete);
        f("PendingRewardType", &RouletteData::PendingRewardType);
        f("PendingRewardCount", &RouletteData::PendingRewardCount);
        f("PendingRewardChance", &RouletteData::PendingRewardChance);
        f("PendingSpinReason", &RouletteData::PendingSpinReason);
    }
};
