/*
 * Builds the default record, whose period start is worked out at construction rather than being a
 * constant.
 */
#include "chests/RouletteData.h"

#include "foundation/TimeManager.h"

#include <chrono>

RouletteData::RouletteData()
    : LastTimeGiveReward(Marvolt::Nrbf::DateTime::FromTimePoint(Marvolt::TimeManager::GetCurrentDateTime() -
                                                                std::chrono::hours(24))) {}
