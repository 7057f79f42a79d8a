/*
 * Sets up a fresh record, turning the clock's time point into the date type that is serialized.
 */
#include "chests/DailyRewardData.h"

#include "foundation/TimeManager.h"

#include <chrono>

DailyRewardData::DailyRewardData()
    : LastTimeGiveReward(Marvolt::Nrbf::DateTime::FromTimePoint(Marvolt::TimeManager::GetCurrentDateTime() -
                                                                std::chrono::hours(24))) {}
