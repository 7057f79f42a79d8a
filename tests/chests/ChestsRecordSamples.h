#pragma once
// Sample records of the chests' saved classes, for their golden files and round trips.

#include "chests/DailyRewardData.h"
#include "chests/PendingChestsData.h"
#include "chests/RouletteData.h"

#include <chrono>

#include <memory>

namespace chests_testing {

inline std::shared_ptr<PendingHeroCards> MakeSamplePendingHeroCards() {
    return std::make_shared<PendingHeroCards>(HeroId::Hero04, 3);
}

// A chest with its content, half of it granted.
inline std::shared_ptr<PendingChest> MakeSamplePendingChest() {
    auto chest = std::make_shared<PendingChest>();
    chest->Id = 7;
    chest->ChestType = ChestType::Gold;
    chest->Place = "MissionClaimed";
    chest->HasContent = true;
    chest->Coin = 120;
    chest->Crystal = 0;
    chest->Shuffle = 1;
    chest->Change = 2;
    chest->Destroy = 0;
    chest->Heroes.push_back(MakeSamplePendingHeroCards());
    chest->Heroes.push_back(std::make_shared<PendingHeroCards>(HeroId::Hero12, 5));
    return chest;
}

// Two chests: one rolled, one only asked for.
inline std::shared_ptr<PendingChestsData> MakeSamplePendingChestsData() {
    auto data = std::make_shared<PendingChestsData>();
    data->NextId = 9;
    data->Chests.push_back(MakeSamplePendingChest());
    auto asked = std::make_shared<PendingChest>();
    asked->Id = 8;
    asked->ChestType = ChestType::Subscription;
    asked->Place = "MembershipPositive";
    data->Chests.push_back(asked);
    return data;
}

// One free spin left of a period that began on 2027-01-10 at 09:30, the tutorial done, and
// a won Soft 500 still to grant from a paid spin.
inline std::shared_ptr<RouletteData> MakeSampleRouletteData() {
    auto data = std::make_shared<RouletteData>();
    data->LastTimeGiveReward =
        Marvolt::Nrbf::DateTime::FromTimePoint(std::chrono::sys_days{std::chrono::year{2027} / 1 / 10} +
                                               std::chrono::hours(9) + std::chrono::minutes(30));
    data->SpinForAdsCount = 1;
    data->IsRouletteTutorialComplete = true;
    data->PendingRewardType = RouletteRewardType::Soft;
    data->PendingRewardCount = 500;
    data->PendingRewardChance = 50;
    data->PendingSpinReason = "Hard";
    return data;
}

// Day 5 next, the last day claimed on 2027-01-11 at 23:59.
inline std::shared_ptr<DailyRewardData> MakeSampleDailyRewardData() {
    auto data = std::make_shared<DailyRewardData>();
    data->LastTimeGiveReward =
        Marvolt::Nrbf::DateTime::FromTimePoint(std::chrono::sys_days{std::chrono::year{2027} / 1 / 11} +
                                               std::chrono::hours(23) + std::chrono::minutes(59));
    data->CurrentDayIndex = 4;
    return data;
}

} // namespace chests_testing
