/*
 * Answers questions about piece levels, mostly by handing them to the shared rules table, and adds
 * its own upgrade costs and coin yields. An instance clamps its level and copies that level's row,
 * while the static table lookups pass the level on unclamped. BuildInfo then turns the copied
 * values into the object that suits the level.
 */
#include "board/LevelInfo.h"

#include "board/BoardRemoteValues.h"
#include "board/BuildInfoHightLevelBonus.h"
#include "board/rules/LevelTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

using Marvolt::Brickmoor::Rules::LevelRow;

// Rewarded videos per upgrade level 1..10.
constexpr std::array<int, 10> kAdsToUpgrade{2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
// Covers upgrade levels outside the table, such as 0 or 11.
constexpr int kAdsToUpgradeOther = 64;

const LevelRow& Row(int level) { return Marvolt::Brickmoor::Rules::LevelOf(level); }

} // namespace

// Clamping comes before the row is read, so 0 loads row 1 and 30 loads row 24 instead of throwing.
LevelInfo::LevelInfo(int level) : Level(std::clamp(level, 1, MaxLevel)) {
    const LevelRow& row = Row(Level);
    Initialize(row.age, row.population, row.rewardDestroy);
}

void LevelInfo::Initialize(int age, double population, int rewardDestroy) {
    Age = age;
    Population = population;
    RewardDestroy = rewardDestroy;
}

double LevelInfo::GetPopulationByLevel(int level) { return Row(level).population; }

uint32_t LevelInfo::GetScoreByLevel(int level) { return Row(level).score; }

uint32_t LevelInfo::GetBuildingScoreByLevel(int level) {
    return Marvolt::Brickmoor::Rules::BuildingScore(level);
}

// Level 0 has no row, so it is answered before the lookup, which would throw.
uint32_t LevelInfo::ConvertLevelToScorel(int level) { return level == 0 ? 0 : GetScoreByLevel(level); }

int LevelInfo::WhichLevelByScore(uint32_t score) { return Marvolt::Brickmoor::Rules::LevelOfScore(score); }

int LevelInfo::GetLevel(int type, uint32_t score, int count, int mylevel) {
    return Marvolt::Brickmoor::Rules::GroupLevel(type, score, count, mylevel);
}

int LevelInfo::GetLevelBySpriteName(const std::string& spriteName) {
    auto first = spriteName.find_first_not_of(" \t\r\n");
    auto last = spriteName.find_last_not_of(" \t\r\n");
    if (first == std::string::npos)
        throw std::invalid_argument("Input string was not in a correct format: \"" + spriteName + "\"");
    const char* begin = spriteName.data() + first;
    const char* end = spriteName.data() + last + 1;
    // from_chars doesn't accept a leading plus, so it is stepped over; a lone "+" leaves an empty
    // range and still throws below.
    if (*begin == '+')
        ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole trimmed text must be used up: "12a" stops at the letter and is refused.
    if (ec != std::errc() || ptr != end)
        throw std::invalid_argument("Input string was not in a correct format: \"" + spriteName + "\"");
    return static_cast<int>(std::trunc(value));
}

int LevelInfo::GetAdsCountToUpgrade(int level) {
    if (level >= 1 && level <= static_cast<int>(kAdsToUpgrade.size()))
        return kAdsToUpgrade[level - 1];
    return kAdsToUpgradeOther;
}

// Each upgrade level above 1 multiplies the yield by 1.7 and rounds it before the next step, so
// one power of 1.7 can give another result. With a first yield of 10, upgrade levels 1 to 4 give
// 10, 17, 29 and 49.
float LevelInfo::GetSoftForLevel(int level, int upgradeLevel) {
    float c = static_cast<float>((level - 9) * BoardRemoteValues::TenLevelBuildingFirstLevelSoft());
    if (upgradeLevel <= 1)
        return c;
    for (int i = 0; i < upgradeLevel - 1; ++i) {
        float product = c * 2.0f * 0.85f;
        c = std::nearbyint(product); // the default rounding mode rounds halves to even
    }
    return c;
}

// Level 11 gives 2 and level 24 gives 15, but level 10 gives 0, not 1.
int LevelInfo::HowLevel10() const { return Level >= 11 && Level <= MaxLevel ? Level - 9 : 0; }

std::shared_ptr<::BuildInfo> LevelInfo::BuildInfo() const {
    if (Level <= 10)
        return std::make_shared<::BuildInfo>(Population);
    if (Level <= 14)
        return std::make_shared<BuildInfoHightLevel>(Population, Level - 9);
    // Level 15 passes 6 here, together with its destroy reward.
    return std::make_shared<BuildInfoHightLevelBonus>(Population, Level - 9, RewardDestroy);
}
