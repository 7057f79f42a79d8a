#pragma once
// Small hero settings built by hand, so that a test's numbers are its own, and a recorder
// of what the heroes ask of the wallet and the saves.

#include "heroes/HeroInfo.h"
#include "heroes/HeroServices.h"

#include "store/Store.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace heroes_testing {

struct SkillRow {
    HeroSkill kind;
    std::vector<std::vector<int32_t>> levels; // values per level index
};

// A rarity of levels (cards, coins) per level index; entry 0 is the unlocked level.
inline std::shared_ptr<Rarity> MakeRarity(int cardsToUnlock, const std::vector<std::pair<int, int>>& levels) {
    auto rarity = std::make_shared<Rarity>();
    rarity->cardsToUnlock = cardsToUnlock;
    rarity->levelsCount = static_cast<int>(levels.size());
    for (auto [cards, coins] : levels)
        rarity->heroUpgradesLevels.push_back(std::make_shared<HeroUpgradeLevelInfo>(coins, cards));
    return rarity;
}

inline std::shared_ptr<SkillInfo> MakeSkill(const SkillRow& row) {
    auto skill = std::make_shared<SkillInfo>();
    skill->skillType = row.kind;
    for (const auto& values : row.levels) {
        auto level = std::make_shared<SkillLevelInfo>();
        level->values.assign(values.begin(), values.end());
        skill->skillLevels.push_back(level);
    }
    return skill;
}

// Unlock at 5 cards; upgrades to level indexes 1, 2, 3 cost 5, 8, 12 cards and 100, 250,
// 600 coins.
inline std::shared_ptr<HeroInfo> MakeInfo(HeroId id, const std::vector<SkillRow>& skills = {}) {
    auto info = std::make_shared<HeroInfo>();
    info->heroId = id;
    info->rarityType = HeroRarity::Common;
    info->rarity = MakeRarity(5, {{0, 0}, {5, 100}, {8, 250}, {12, 600}});
    info->Available = HeroAvailable::True;
    for (const auto& row : skills)
        info->heroSkills.push_back(MakeSkill(row));
    return info;
}

// Coins for the player, granted silently.
inline void GiveCoins(int count) { Store::Instance().BuyCoins(count, "test", true, AccrualType::Earned); }

// Counts what the heroes report: coin spends with their reasons, saves, badge recounts.
class ServicesRecorder {
public:
    ServicesRecorder() {
        auto& services = HeroServices::Instance();
        services.CoinsSpent.Add(
            [this](int count, const std::string& reason) {
                spends.push_back({count, reason});
            },
            this);
        services.HeroDataUpdated.Add([this] { ++saves; }, this);
        services.NotificationCountChecked.Add([this] { ++badgeRecounts; }, this);
    }
    ~ServicesRecorder() {
        if (!HeroServices::HasInstance())
            return;
        auto& services = HeroServices::Instance();
        services.CoinsSpent.RemoveOwner(this);
        services.HeroDataUpdated.RemoveOwner(this);
        services.NotificationCountChecked.RemoveOwner(this);
    }
    ServicesRecorder(const ServicesRecorder&) = delete;
    ServicesRecorder& operator=(const ServicesRecorder&) = delete;
    std::vector<std::pair<int, std::string>> spends;
    int saves = 0;
    int badgeRecounts = 0;
};

} // namespace heroes_testing
