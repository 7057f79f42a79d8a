#pragma once
// A data folder whose daily reward was claimed now, unless it holds a calendar already: the
// start-up tests play a board that no daily reward window covers.

#include "chests/DailyRewardData.h"
#include "foundation/Manager.h"
#include "foundation/Storage.h"
#include "foundation/TimeManager.h"

#include <chrono>
#include <filesystem>

namespace startup_testing {

inline void DailyRewardClaimedNow() {
    const std::string path = Marvolt::detail::RecordFilePath("DailyRewardData");
    if (std::filesystem::exists(path))
        return;
    DailyRewardData record;
    record.LastTimeGiveReward =
        Marvolt::Nrbf::DateTime::FromTimePoint(Marvolt::TimeManager::GetCurrentDateTime());
    Marvolt::Storage::Save(record, path);
    Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
}

} // namespace startup_testing
