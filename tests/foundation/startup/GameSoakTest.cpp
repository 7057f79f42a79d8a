// The soak of the game scene: a seeded headless game of 20,000 random taps, a new game after
// every game over, the board's invariants checked after each settled tap (bench/soak.sh plays
// the same soak for a million taps); and 10,000 turns of taps, shuffles and undos, checked
// after each settled step.

#include "foundation/startup/GameSoak.h"

#include "engine/SceneManager.h"
#include "foundation/startup/GameScene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Marvolt::Brickmoor::Startup::GameScene;

class GameSoakTest : public testing_support::EngineFixture {};

TEST_F(GameSoakTest, TwentyThousandSeededTapsKeepEveryInvariantOfTheBoard) {
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    startup_testing::GameSoak soak(20260301);
    startup_testing::SoakReport report = soak.Run(20000);
    EXPECT_TRUE(report.ok()) << report.failure;
    EXPECT_EQ(report.taps, 20000);
    EXPECT_GT(report.merges, 2000) << "most of the play is merging";
    EXPECT_GT(report.games, 2) << "games end and new ones start";
    std::printf("%d taps, %d merges, %d games, %d level-24 clearings, %d steps with a lower score\n",
                report.taps, report.merges, report.games, report.level24Clearings, report.scoreDrops);
}

TEST_F(GameSoakTest, TenThousandSeededTapsShufflesAndUndosKeepEveryInvariantOfTheBoard) {
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    startup_testing::GameSoak soak(20261229, {.shuffles = 20, .undos = 25});
    startup_testing::SoakReport report = soak.Run(10000);
    EXPECT_TRUE(report.ok()) << report.failure;
    EXPECT_EQ(report.taps + report.shuffles + report.undos + report.undosWithNothingToUndo, 10000);
    EXPECT_GT(report.shuffles, 1500);
    EXPECT_GT(report.undos, 1500) << "most undos find a step to take back";
    EXPECT_GT(report.merges, 1000);
    std::printf(
        "%d taps, %d merges, %d shuffles, %d undos (%d with nothing to undo, %d of a level-24 clearing), "
        "%d level-24 clearings, %d games\n",
        report.taps, report.merges, report.shuffles, report.undos, report.undosWithNothingToUndo,
        report.undoneClearings, report.level24Clearings, report.games);
}

} // namespace
