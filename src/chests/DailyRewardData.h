#pragma once
// The daily reward's calendar as it is saved: when the last day was claimed (network clock)
// and the index 0..6 of the day to be claimed next.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class DailyRewardData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    Marvolt::Nrbf::DateTime LastTimeGiveReward;
    int32_t CurrentDayIndex = 0;

    // A fresh record: claimed a day before the game clock's now, day 1 next.
    DailyRewardData();

    NRBF_RECORD("DailyRewardData")
    template <class F> static void NrbfFields(F& f) {
        f("LastTimeGiveReward", &DailyRewardData::LastTimeGiveReward);
        f("CurrentDayIndex", &DailyRewardData::CurrentDayIndex);
    }
};
