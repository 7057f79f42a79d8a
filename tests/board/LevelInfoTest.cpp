/*
 * Checks the 24-level table and the arithmetic built on it: turning scores into levels and back,
 * sizing a merged group, pricing upgrades and measuring progress to the next level. Lookups are
 * called on the class itself, while a LevelInfo object is built per level to read its age,
 * population and reward and to produce its building description. The tests share no state, but
 * their expected values rest on the same score thresholds, so a changed table score can fail
 * several of them at once.
 */
#include "board/LevelInfo.h"
#include "board/BuildInfoHightLevelBonus.h"
#include "board/LevelProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

TEST(LevelInfoTest, LevelOfAMergeScore) {
    struct Case {
        uint32_t score;
        int level;
    };
    // Neighbouring scores pin where one level ends and the next begins: 20 is still level 4 and 21
    // is level 5, 28 and 29 split 5 from 6, 78 and 79 split 10 from 11. A range may open below the
    // table's own score for the level: GetScoreByLevel(5) is 22, yet 21 already reads as 5. Scores
    // 0 and 1 give level 0, which has no row.
    const Case cases[] = {
        {0, 0},    {1, 0},       {2, 1},
        {3, 1},    {20, 4},      {21, 5},
        {28, 5},   {29, 6},      {72, 10},
        {78, 10},  {79, 11},     {112, 14},
        {122, 15}, {132, 16},    {202, 23},
        {212, 24}, {100000, 24}, {4, 2},
        {8, 3},    {16, 4},      {std::numeric_limits<uint32_t>::max(), 24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelInfo::WhichLevelByScore(c.score), c.level) << "score " << c.score;
        EXPECT_EQ(LevelInfo::ConvertScoreToLevel(c.score), c.level) << "score " << c.score;
    }
}

// The whole table: each level's start score reads back as that level up to 14 and one level
// higher from 15 to 23 (the table skips 122); populations grow with the level.
TEST(LevelInfoTest, EveryRowOfTheTable) {
    for (int level = 1; level <= LevelInfo::MaxLevel; ++level) {
        const std::string name = "level " + std::to_string(level);
        int readBack = LevelInfo::WhichLevelByScore(LevelInfo::GetScoreByLevel(level));
        // Level 15 has start score 132, which the reader takes for 16 because 122 already counts
        // as 15. The shift ends at 24, since 222 has no higher level to move into.
        int want = level >= 15 && level <= 23 ? level + 1 : level;
        EXPECT_EQ(readBack, want) << name;
        EXPECT_EQ(LevelInfo::ConvertLevelToScorel(level), LevelInfo::GetScoreByLevel(level)) << name;
        LevelInfo info(level);
        EXPECT_EQ(info.Level, level) << name;
        EXPECT_EQ(info.Population, LevelInfo::GetPopulationByLevel(level)) << name;
        // Level 1 has no row below it: LevelInfo(0) would be level 1 again, so the strict
        // population check would fail, and GetScoreByLevel(0) throws.
        if (level > 1) {
            EXPECT_GT(info.Population, LevelInfo(level - 1).Population) << name;
            EXPECT_GE(info.Age, LevelInfo(level - 1).Age) << name;
            EXPECT_GT(LevelInfo::GetScoreByLevel(level), LevelInfo::GetScoreByLevel(level - 1)) << name;
        }
    }
    struct Row {
        int level;
        int age;
        double population;
        int reward;
        uint32_t score;
    };
    const Row rows[] = {
        {1, 0, 0.35, 0, 2},     {4, 0, 10, 0, 20},       {5, 1, 25, 0, 22},        {10, 2, 5000, 0, 72},
        {14, 3, 72000, 0, 112}, {15, 4, 114000, 1, 132}, {21, 5, 1760000, 2, 192}, {24, 6, 7000000, 3, 222},
    };
    for (const auto& r : rows) {
        LevelInfo info(r.level);
        EXPECT_EQ(info.Age, r.age) << "level " << r.level;
        EXPECT_EQ(info.Population, r.population) << "level " << r.level;
        EXPECT_EQ(info.RewardDestroy, r.reward) << "level " << r.level;
        EXPECT_EQ(LevelInfo::GetScoreByLevel(r.level), r.score) << "level " << r.level;
    }
    // The constructor clamps its level into 1 to 24, unlike the lookups by level, which throw
    // outside that range.
    EXPECT_EQ(LevelInfo(0).Level, 1);
    EXPECT_EQ(LevelInfo(30).Level, 24);
    // Zero is accepted here and means no score, though GetScoreByLevel(0) throws.
    EXPECT_EQ(LevelInfo::ConvertLevelToScorel(0), 0u);
}

TEST(LevelInfoTest, LevelsOutsideTheTableAreRefusedWithTheLevelInTheMessage) {
    for (int level : {0, 25, -3}) {
        // A try block is used instead of EXPECT_THROW because the text of the exception is
        // compared too. The ADD_FAILURE line is reached only if the lookup returns normally.
        try {
            LevelInfo::GetPopulationByLevel(level);
            ADD_FAILURE() << "population of level " << level;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "Level " + std::to_string(level) + " - WTF?!");
        }
        EXPECT_THROW(LevelInfo::GetScoreByLevel(level), std::out_of_range) << "level " << level;
    }
    EXPECT_THROW(LevelInfo::ConvertLevelToScorel(25), std::out_of_range);
    EXPECT_THROW(LevelInfo::ConvertLevelToScorel(-1), std::out_of_range);
}

TEST(LevelInfoTest, LevelOfAGroupWhenMerged) {
    struct Case {
        const char* name;
        int type;
        uint32_t score;
        int count;
        int mylevel;
        int level;
    };
    // Buildings gain one level for each piece beyond the first, whatever the summed score: three
    // of level 10 give 10 + 2 = 12, and three of level 23 stop at 24 instead of 25. Tiles go by
    // the summed score but stop at 10: a sum of 90 would read as level 12 in the table. A single
    // piece keeps its level.
    const Case cases[] = {
        {"two level-10 buildings", 4, 72 + 72, 2, 10, 11},
        {"three level-10 buildings", 4, 3 * 72, 3, 10, 12},
        {"three level-15 buildings", 9, 3 * 132, 3, 15, 17},
        {"three level-23 buildings, capped", 17, 3 * 212, 3, 23, 24},
        {"tiles summing past 72 stay at 10", 1, 90, 4, 3, 10},
        {"tiles reaching exactly 10", 2, 72, 3, 9, 10},
        {"tiles below 10", 1, 2 + 2 + 2, 3, 1, 2},
        {"a lone level-1 tile", 3, 2, 1, 1, 1},
        {"a lone level-10 building", 4, 72, 1, 10, 10},
        {"a level-24 building", 7, 222, 1, 24, 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelInfo::GetLevel(c.type, c.score, c.count, c.mylevel), c.level) << c.name;
}

TEST(LevelInfoTest, SpriteNamesAndVideosAndCoins) {
    struct SpriteCase {
        const char* name;
        int level;
    };
    // The level is the whole number before the dot, so "1.121" is level 1; a name without a
    // leading number throws.
    const SpriteCase sprites[] = {{"1.2", 1}, {"3.3", 3}, {"15", 15}, {"24", 24}, {"1.121", 1}};
    for (const auto& s : sprites)
        EXPECT_EQ(LevelInfo::GetLevelBySpriteName(s.name), s.level) << s.name;
    EXPECT_THROW(LevelInfo::GetLevelBySpriteName("tile"), std::invalid_argument);
    EXPECT_THROW(LevelInfo::GetLevelBySpriteName(""), std::invalid_argument);

    struct AdsCase {
        int upgrade;
        int videos;
    };
    // The count doubles with each upgrade level from 1 to 6, so level 3 needs 8. Values outside
    // that range, including 0 and -1, give 64.
    const AdsCase ads[] = {{0, 64}, {1, 2},  {2, 4},   {3, 8},   {4, 16},
                           {5, 32}, {6, 64}, {10, 64}, {11, 64}, {-1, 64}};
    for (const auto& a : ads)
        EXPECT_EQ(LevelInfo::GetAdsCountToUpgrade(a.upgrade), a.videos) << "upgrade level " << a.upgrade;

    struct SoftCase {
        int level;
        int upgrade;
        float coins;
    };
    // The first upgrade costs 6 coins for each level above 9, so level 12 starts at 18, and
    // upgrade 0 costs the same as upgrade 1. Each further upgrade multiplies by 1.7 and rounds.
    const SoftCase soft[] = {
        {10, 3, 17},                                                                 // 6 -> 10.2 -> 10 -> 17
        {10, 1, 6},  {10, 0, 6}, {10, 2, 10}, {12, 1, 18}, {24, 1, 90}, {12, 2, 31}, // 18 -> 30.6 -> 31
        {11, 2, 20},                                                                 // 12 -> 20.4 -> 20
    };
    for (const auto& s : soft)
        EXPECT_EQ(LevelInfo::GetSoftForLevel(s.level, s.upgrade), s.coins)
            << "level " << s.level << " upgrade " << s.upgrade;
}

TEST(LevelInfoTest, BuildingInfoByLevel) {
    struct Case {
        int level;
        int kind; // 0 plain, 1 high level, 2 high level with bonus
        int level10Count;
        int destroyBonus;
        int howLevel10;
    };
    // From level 11 on, level10Count is the level minus 9, so 14 gives 5. The destroy bonus joins
    // in at 15 and equals the RewardDestroy of that level.
    const Case cases[] = {
        {1, 0, 0, 0, 0},  {10, 0, 0, 0, 0}, {11, 1, 2, 0, 2},
        {14, 1, 5, 0, 5}, {15, 2, 6, 1, 6}, {24, 2, 15, 3, 15},
    };
    for (const auto& c : cases) {
        LevelInfo info(c.level);
        auto build = info.BuildInfo();
        // A fatal check, because the next lines dereference the result.
        ASSERT_TRUE(build) << "level " << c.level;
        EXPECT_EQ(build->score, info.Population) << "level " << c.level;
        auto* high = dynamic_cast<BuildInfoHightLevel*>(build.get());
        auto* bonus = dynamic_cast<BuildInfoHightLevelBonus*>(build.get());
        // A bonus building must also pass as a high-level one, so kind 2 expects both casts to
        // succeed.
        EXPECT_EQ(high != nullptr, c.kind >= 1) << "level " << c.level;
        EXPECT_EQ(bonus != nullptr, c.kind == 2) << "level " << c.level;
        if (high) {
            EXPECT_EQ(high->level10Count, c.level10Count) << "level " << c.level;
        }
        if (bonus) {
            EXPECT_EQ(bonus->destroyBonusCount, c.destroyBonus) << "level " << c.level;
        }
        EXPECT_EQ(info.HowLevel10(), c.howLevel10) << "level " << c.level;
    }
}

TEST(LevelProgressTest, ProgressTowardTheNextLevel) {
    struct Case {
        const char* name;
        int current;
        int next;
        int score;
        int valueCurrent;
        int valueDo;
        float percent;
    };
    // Both values are measured from the current level's start score. Level 2 starts at 4 and level
    // 3 at 8, so a score of 5 gives 1 of 4, or 25 percent. With levels clamped to 1 and 24, a
    // score of 3 gives 3 - 2 = 1 of 222 - 2 = 220.
    const Case cases[] = {
        {"level 2 on its way to 3", 2, 3, 5, 1, 4, 25},
        {"past the next level caps at 100", 2, 3, 20, 16, 4, 100},
        {"level 9", 9, 10, 67, 5, 10, 50},
        {"level 10 is always full", 10, 11, 72, 0, 10, 100},
        {"levels clamped", 0, 30, 3, 1, 220, 1 / 220.0f * 100},
    };
    for (const auto& c : cases) {
        LevelProgress p(c.current, c.next, c.score);
        EXPECT_EQ(p.ValueCurrent, c.valueCurrent) << c.name;
        // Score holds the part gained since the current level began, not the total passed to the
        // constructor.
        EXPECT_EQ(p.Score, c.valueCurrent) << c.name;
        EXPECT_EQ(p.ValueDo, c.valueDo) << c.name;
        EXPECT_EQ(p.ValueFrom, 0) << c.name;
        EXPECT_FLOAT_EQ(p.Percent(), c.percent) << c.name;
    }
    EXPECT_EQ(LevelProgress(0, 30, 3).CurrentLevel, 1);
    EXPECT_EQ(LevelProgress(0, 30, 3).NextLevel, 24);
}

} // namespace
