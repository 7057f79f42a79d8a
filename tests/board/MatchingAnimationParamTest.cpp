/*
 * Checks how a merge is classified by the level it reaches and the level it starts from, and which
 * levels its animation then shows. The flags are fixed by those two numbers, while levelNext moves
 * on with each GoToNextLevel call until IsLastLevel is true.
 */
#include "board/MatchingAnimationParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cases fill these by position, so the order of the fields must match the order of the flags
// in the table.
struct Flags {
    bool levelUp, upLowLevel, tenLevel, hightLevel, hightBonusLevel;
};

TEST(MatchingAnimationParamTest, AMergeIsSortedByTheLevelItReaches) {
    struct Case {
        const char* name;
        int level, levelMax;
        Flags flags;
    };
    // Level-up depends on the difference between the two numbers, but the ten, high and bonus
    // flags go by the reached level alone: 10 from 10 is no level-up and still sets tenLevel. From
    // 15 on, the high and bonus flags are set together.
    const Case cases[] = {
        {"no level gained", 5, 5, {false, false, false, false, false}},
        {"tiles up to 9", 9, 7, {true, true, false, false, false}},
        {"the first building", 10, 8, {true, false, true, false, false}},
        {"a building at 10 that gains nothing", 10, 10, {false, false, true, false, false}},
        {"a building of 11", 12, 10, {true, false, false, true, false}},
        {"the last building without a destroy bonus", 14, 13, {true, false, false, true, false}},
        {"the first building with a destroy bonus", 15, 14, {true, false, false, true, true}},
        {"the highest building", 24, 23, {true, false, false, true, true}},
    };
    for (const Case& c : cases) {
        MatchingAnimationParam p(c.level, c.levelMax);
        EXPECT_EQ(p.levelNeed, c.level) << c.name;
        EXPECT_EQ(p.levelMax, c.levelMax) << c.name;
        // The index begins at the starting level, before any step is taken.
        EXPECT_EQ(p.levelIndex, c.levelMax) << c.name;
        EXPECT_EQ(p.levelDifferecne, c.level - c.levelMax) << c.name;
        EXPECT_EQ(p.IsLevelUp(), c.flags.levelUp) << c.name;
        EXPECT_EQ(p.IsUpLowLevel(), c.flags.upLowLevel) << c.name;
        EXPECT_EQ(p.IsTenLevel(), c.flags.tenLevel) << c.name;
        EXPECT_EQ(p.IsHightLevel(), c.flags.hightLevel) << c.name;
        EXPECT_EQ(p.IsHightBonusLevel(), c.flags.hightBonusLevel) << c.name;
    }
}

// The levels a level-up animation shows: the first one, then one more per step until the last.
std::vector<int> Shown(int level, int levelMax) {
    MatchingAnimationParam p(level, levelMax);
    std::vector<int> shown{p.levelNext};
    // The size limit keeps a parameter that never reports its last level from looping forever; a
    // real run is shorter, as levels end at 24.
    while (!p.IsLastLevel() && shown.size() < 30) {
        p.GoToNextLevel();
        shown.push_back(p.levelNext);
    }
    return shown;
}

TEST(MatchingAnimationParamTest, TheAnimationStepsThroughEveryLevelGainedOnce) {
    struct Case {
        const char* name;
        int level, levelMax;
        std::vector<int> shown;
    };
    // Showing begins one above the starting level, so 10 from 6 shows 7 to 10. Without a gain it
    // begins at the level itself and is already on its last.
    const Case cases[] = {
        {"12 from 10 starts at 11 and ends at 12", 12, 10, {11, 12}},
        {"one level gained", 4, 3, {4}},
        {"no level gained shows the level once", 5, 5, {5}},
        {"tiles into a building", 10, 6, {7, 8, 9, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.level, c.levelMax), c.shown) << c.name;

    MatchingAnimationParam p(12, 10);
    EXPECT_FALSE(p.IsLastLevel());
    p.GoToNextLevel();
    EXPECT_EQ(p.levelNext, 12);
    EXPECT_TRUE(p.IsLastLevel());
}

} // namespace
