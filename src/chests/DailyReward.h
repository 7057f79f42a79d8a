#pragma once
// One reward of a day of the daily reward's calendar, and the kinds a day gives.

#include <cstdint>

enum class DailyRewardType : int32_t {
    Soft = 1, // coins
    Hard = 2, // crystals
    CommonCards = 3,
    RareCards = 4,
    EpicCards = 5,
    // Only a view's mark of a day with more than one reward.
    SevenDay = 6,
};

// The kind's word in analytics ("soft", "rareCards"); empty for SevenDay.
inline const char* DailyRewardTypeWord(DailyRewardType type) {
    switch (type) {
    case DailyRewardType::Soft:
        return "soft";
    case DailyRewardType::Hard:
        return "hard";
    case DailyRewardType::CommonCards:
        return "commonCards";
    case DailyRewardType::RareCards:
        return "rareCards";
    case DailyRewardType::EpicCards:
        return "epicCards";
    case DailyRewardType::SevenDay:
        break;
    }
    return "";
}

struct DailyReward {
    DailyRewardType Type = DailyRewardType::Soft;
    int32_t Count = 0;

    DailyReward() = default;
    DailyReward(DailyRewardType type, int32_t count) : Type(type), Count(count) {}
    bool operator==(const DailyReward&) const = default;
};
