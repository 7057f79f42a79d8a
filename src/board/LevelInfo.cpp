#include "board/LevelInfo.h"

#include "board/BoardRemoteValues.h"
#include "board/BuildInfoHightLevelBonus.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

struct LevelRow {
    int age;
    double population;
    int rewardDestroy;
    uint32_t score;
};

// One row per level, 1 first.
constexpr std::array<LevelRow, LevelInfo::MaxLevel> kLevels{{
    {0, 0.35, 0, 2},      {0, 1, 0, 4},         {0, 5, 0, 8},         {0, 10, 0, 20},
    {1, 25, 0, 22},       {1, 75, 0, 32},       {1, 210, 0, 42},      {1, 600, 0, 52},
    {2, 1750, 0, 62},     {2, 5000, 0, 72},     {2, 18500, 0, 82},    {2, 29000, 0, 92},
    {3, 46000, 0, 102},   {3, 72000, 0, 112},   {4, 114000, 1, 132},  {4, 180000, 1, 142},
    {4, 280000, 1, 152},  {4, 450000, 1, 162},  {5, 700000, 1, 172},  {5, 1120000, 1, 182},
    {5, 1760000, 2, 192}, {6, 2800000, 2, 202}, {6, 4400000, 2, 212}, {6, 7000000, 3, 222},
}};

// Rewarded videos per upgrade level 1..10.
constexpr std::array<int, 10> kAdsToUpgrade{2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
constexpr int kAdsToUpgradeOther = 64;

const LevelRow& Row(int level) {
    if (level < 1 || level > LevelInfo::MaxLevel)
        throw std::out_of_range("Level " + std::to_string(level) + " - WTF?!");
    return kLevels[level - 1];
}

} // namespace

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
    uint32_t table = GetScoreByLevel(level);
    // From level 5 on every 10 points are one level: level L starts at 10 * (L - 3) - 1.
    if (level < 15)
        return table;
    return static_cast<uint32_t>(10 * level - 28);
}

uint32_t LevelInfo::ConvertLevelToScorel(int level) { return level == 0 ? 0 : GetScoreByLevel(level); }

int LevelInfo::WhichLevelByScore(uint32_t score) {
    // Worked in 64 bits so that the largest scores do not wrap round to a low level.
    uint64_t i = 0;
    if (score > 20)
        i = (uint64_t{score} + 1) / 10 + 4;
    else if (score > 0)
        i = static_cast<uint64_t>(std::bit_width(score));
    i = std::min<uint64_t>(i, 25);
    return i > 0 ? static_cast<int>(i) - 1 : 0;
}

int LevelInfo::GetLevel(int type, uint32_t score, int count, int mylevel) {
    if (type >= 5 && mylevel >= 10 && mylevel <= 23)
        return std::clamp(count + mylevel - 1, 1, MaxLevel);
    int a = WhichLevelByScore(score);
    if (a < 10)
        return a;
    int result = a;
    if (type < 4)
        result = 10;
    else if (type == 4 && a > 10)
        result = count + 9;
    return std::min(result, MaxLevel);
}

int LevelInfo::GetLevelBySpriteName(const std::string& spriteName) {
    auto first = spriteName.find_first_not_of(" \t\r\n");
    auto last = spriteName.find_last_not_of(" \t\r\n");
    if (first == std::string::npos)
        throw std::invalid_argument("Input string was not in a correct format: \"" + spriteName + "\"");
    const char* begin = spriteName.data() + first;
    const char* end = spriteName.data() + last + 1;
    if (*begin == '+')
        ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        throw std::invalid_argument("Input string was not in a correct format: \"" + spriteName + "\"");
    return static_cast<int>(std::trunc(value));
}

int LevelInfo::GetAdsCountToUpgrade(int level) {
    if (level >= 1 && level <= static_cast<int>(kAdsToUpgrade.size()))
        return kAdsToUpgrade[level - 1];
    return kAdsToUpgradeOther;
}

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

int LevelInfo::HowLevel10() const { return Level >= 11 && Level <= MaxLevel ? Level - 9 : 0; }

std::shared_ptr<::BuildInfo> LevelInfo::BuildInfo() const {
    if (Level <= 10)
        return std::make_shared<::BuildInfo>(Population);
    if (Level <= 14)
        return std::make_shared<BuildInfoHightLevel>(Population, Level - 9);
    return std::make_shared<BuildInfoHightLevelBonus>(Population, Level - 9, RewardDestroy);
}
