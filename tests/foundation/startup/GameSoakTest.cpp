// The soak of the game scene: a seeded headless game of 20,000 random taps, a new game after
// every game over, the board's invariants checked after each settled tap (bench/soak.sh plays
// the same soak for a million taps); and 10,000 turns of taps, shuffles and undos, checked
// after each settled step. Both soaks also keep digests of what they played (the events, the
// scores, the boards and the saved files), which must equal those recorded in
// tests/data/digests/GameSoak.txt: a change that is not meant to change the game leaves them
// as they are. BRICKMOOR_UPDATE_DIGESTS=1 records them anew.

#include "foundation/startup/GameSoak.h"

#include "foundation/startup/GameDigest.h"

#include "board/Progress.h"
#include "board/SessionController.h"
#include "board/UndoTesting.h"
#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "foundation/Nrbf.h"
#include "foundation/startup/GameScene.h"
#include "settings/Settings.h"
#include "heroes/BuildingsController.h"
#include "heroes/HeroesController.h"
#include "services/AnalyticsCollector.h"
#include "services/NotificationManager.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Marvolt::Brickmoor::Startup::GameScene;

class GameSoakTest : public testing_support::EngineFixture {
protected:
    // A controller's record, if the game holds one, is on disk as the game holds it (a record
    // never saved is as a fresh one).
    template <class Controller> void ExpectOnDiskAsHeld(const char* name) {
        if (!Controller::HasInstance() || !Controller::Instance().HasData())
            return;
        auto& controller = Controller::Instance();
        using Record = std::remove_reference_t<decltype(controller.Data())>;
        const auto held = Marvolt::Nrbf::Encode(controller.Data());
        const auto onDisk = engine::DurableFile::Read(controller.FileName());
        if (onDisk.outcome == engine::DurableFile::ReadResult::Outcome::Missing)
            EXPECT_EQ(held, Marvolt::Nrbf::Encode(Record())) << name << ": changed, never saved";
        else
            EXPECT_TRUE(onDisk.bytes == held) << name << ": the file is not the game's last state";
        ++checked;
    }
    // After the quit: every record of the game on disk is as the game left it.
    void ExpectEveryRecordOnDiskAsTheGameLeftIt() {
        ExpectOnDiskAsHeld<SessionController>("SessionController");
        ExpectOnDiskAsHeld<Store>("Store");
        ExpectOnDiskAsHeld<Marvolt::Brickmoor::Settings>("Settings");
        ExpectOnDiskAsHeld<HeroesController>("HeroesController");
        ExpectOnDiskAsHeld<BuildingsController>("BuildingsController");
        ExpectOnDiskAsHeld<StatisticsController>("StatisticsController");
        ExpectOnDiskAsHeld<Services::AnalyticsCollector>("AnalyticsCollector");
        ExpectOnDiskAsHeld<Marvolt::NotificationManager>("NotificationManager");
        ExpectOnDiskAsHeld<RestLeaderboard>("RestLeaderboard");
        ExpectOnDiskAsHeld<Marvolt::Brickmoor::Tutorials::Tutorial>("Tutorial");
        // The board's pair: the counters as they stand, the step file the board they name.
        const Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
        const auto info = engine::DurableFile::Read(Brickmoor::Progress::ProgressInfoFilePath());
        EXPECT_TRUE(info.bytes == Marvolt::Nrbf::Encode(progress.Info())) << "the counters";
        const auto stepFile = engine::DurableFile::Read(Brickmoor::Progress::StepFilePath());
        auto step = Marvolt::Nrbf::Decode<ProgressData>(stepFile.bytes);
        ASSERT_TRUE(step && step->BoardData);
        EXPECT_EQ(step->StepSession, progress.Info().stepSession);
        EXPECT_EQ(board_testing::SavedBoardText(*step->BoardData), board_testing::CurrentStepText())
            << "the step file";
    }

    // The soak's digests against those recorded under the name (or recorded, when asked to).
    void ExpectRecordedDigests(startup_testing::GameDigest& digest, const std::string& name) {
        digest.Finish(dataDir->path());
        const std::filesystem::path file =
            std::filesystem::path(BRICKMOOR_TEST_DATA) / "digests" / "GameSoak.txt";
        const auto played = digest.Digests(name);
        if (std::getenv("BRICKMOOR_UPDATE_DIGESTS")) {
            startup_testing::WriteDigests(file, played);
            return;
        }
        const auto recorded = startup_testing::ReadDigests(file);
        for (const auto& [key, value] : played) {
            auto found = recorded.find(key);
            ASSERT_NE(found, recorded.end()) << key << " is not recorded in " << file;
            EXPECT_EQ(value, found->second)
                << key << ": the soak played otherwise than recorded; the files:\n"
                << digest.FileList();
        }
    }

    // Starts the soak with the digest listening from the first event on.
    static void Start(startup_testing::GameSoak& soak, startup_testing::GameDigest& digest) {
        ASSERT_TRUE(soak.Start()) << soak.Report().failure;
        digest.AttachBoard(*Board::Instance());
    }

    int checked = 0;
};

TEST_F(GameSoakTest, TwentyThousandSeededTapsKeepEveryInvariantOfTheBoard) {
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    startup_testing::GameDigest digest;
    startup_testing::GameSoak soak(20260301);
    Start(soak, digest);
    startup_testing::SoakReport report = soak.Run(20000);
    EXPECT_TRUE(report.ok()) << report.failure;
    EXPECT_EQ(report.taps, 20000);
    EXPECT_GT(report.merges, 2000) << "most of the play is merging";
    EXPECT_GT(report.games, 2) << "games end and new ones start";
    // Every asset a tap names was looked up in the first game or is looked up once.
    EXPECT_EQ(report.repeatedStatCalls, 0) << testing::PrintToString(report.repeatedStatPaths);
    std::printf("%d taps, %d merges, %d games, %d level-24 clearings, %d steps with a lower score, "
                "%ld stat calls in the taps after the first game\n",
                report.taps, report.merges, report.games, report.level24Clearings, report.scoreDrops,
                report.statCalls);

    // The taps came at full speed, far faster than files are written; the quit writes what
    // is still queued, and every record on disk is then the game's last state.
    engine::Engine::Stop();
    ExpectEveryRecordOnDiskAsTheGameLeftIt();
    EXPECT_GE(checked, 5) << "the records the soak's game holds";
    ExpectRecordedDigests(digest, "taps");
}

TEST_F(GameSoakTest, TenThousandSeededTapsShufflesAndUndosKeepEveryInvariantOfTheBoard) {
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    startup_testing::GameDigest digest;
    startup_testing::GameSoak soak(20261229, {.shuffles = 20, .undos = 25});
    Start(soak, digest);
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
    engine::Engine::Stop();
    ExpectRecordedDigests(digest, "boosters");
}

} // namespace
