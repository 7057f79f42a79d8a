/*
 * Dates a fresh record's last offer 72 hours back, so its three-day wait is already over.
 */
#include "settings/SettingsData.h"

#include "foundation/TimeManager.h"

#include <chrono>

SettingsData::SettingsData()
    : LastSubscriptionShowTime(Marvolt::Nrbf::DateTime::FromTimePoint(
          Marvolt::TimeManager::GetCurrentDateTime() - std::chrono::hours(3 * 24))) {}
