// The mission kinds count what they listen to, complete at their target and stop there;
// their cooldown runs on the device clock from the moment they were finished.

#include "missions/DestroyCellCountOfLevel.h"
#include "missions/HoldSteps.h"
#include "missions/MakeLevel.h"
#include "missions/MatchTileCountWithType.h"
#include "missions/UseChange.h"
#include "missions/UseDestroy.h"
#include "missions/UseShuffle.h"
#include "missions/UseUndo.h"

#include "board/BuildDestroyEventArgs.h"
#include "board/LiveBoard.h"
#include "store/Store.h"

#include "foundation/Application.h"
#include "foundation/Nrbf.h"
#include "foundation/RemoteSettings.h"

#include "engine/Clock.h"
#include "engine/Platform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace Missions;
using Marvolt::Brickmoor::Cell;

namespace {

// Counts a mission's events.
struct Heard {
    int updated = 0, completed = 0, finished = 0;
    // The handlers keep the address of this object, so it must not be copied or moved while the
    // mission can still raise events.
    explicit Heard(Mission& m) {
        m.Updated.Add([this](Mission&) { ++updated; });
        m.Completed.Add([this](Mission&) { ++completed; });
        m.Finished.Add([this](Mission&) { ++finished; });
    }
};

// Raises the step event itself without playing on the board. With both flags false it stands for
// an ordinary move.
void Move(bool firstStep = false, bool fromUndo = false) {
    StepEventArgs args;
    args.FirstStep = firstStep;
    args.FromUndo = fromUndo;
    Board::StepComplete().SafeInvoke(args);
}

// On the live board, whose events the kinds hear.
class MissionTest : public board_testing::LiveBoard {
protected:
    // Both helpers raise the static board events with the fixture's board as sender; no move is
    // taken back and no game is started.
    void Undo() { Board::UndoStarting().SafeInvoke(*board, UndoEventArgs(ProgressOperationType::Matching)); }
    void GameStart(StartGameType type) { Board::GameStart().SafeInvoke(*board, GameStartEventArgs(type)); }
};

} // namespace

TEST_F(MissionTest, HoldStepsCountsStepsTakesOneBackForAnUndoAndCompletesAtTheTotal) {
    HoldSteps mission(30, Difficulty::Easy);
    Heard heard(mission);
    mission.Run();
    // The count goes 29 steps, 28 after the undo, 28 through the two flagged steps, then 29 and
    // 30, where it completes.
    for (int i = 0; i < 29; ++i)
        Move();
    Undo();
    EXPECT_EQ(mission.CurrentCount(), 28);
    EXPECT_EQ(mission.Progress->ValueCurrent, 28);
    Move(true);
    Move(false, true);
    EXPECT_EQ(mission.CurrentCount(), 28) << "the first step of a game and a step an undo made do not count";
    Move();
    EXPECT_FALSE(mission.IsComplete());
    Move();
    EXPECT_TRUE(mission.IsComplete());
    EXPECT_EQ(heard.completed, 1);
    // The completing step raises Updated as well as Completed, while the two uncounted steps raise
    // neither.
    EXPECT_EQ(heard.updated, 32); // 29 steps, the undo, two steps
    Move();
    EXPECT_EQ(mission.CurrentCount(), 30) << "a complete mission listens no more";
}

TEST_F(MissionTest, HoldStepsUndoAtZeroStaysZeroAndOnlyANewGameStartsTheCountOver) {
    HoldSteps mission(30, Difficulty::Easy);
    Heard heard(mission);
    mission.Run();
    // An undo with nothing counted must not push the count below zero.
    Undo();
    EXPECT_EQ(mission.CurrentCount(), 0);
    Move();
    Move();
    GameStart(StartGameType::Last);
    EXPECT_EQ(mission.CurrentCount(), 2) << "a resumed game keeps the count";
    // Only the difference matters from here on, so the test does not fix how many updates came
    // before.
    const int updates = heard.updated;
    GameStart(StartGameType::New);
    EXPECT_EQ(mission.CurrentCount(), 0);
    EXPECT_EQ(mission.Progress->ValueCurrent, 0);
    // Starting over tells listeners once, so a display of the count can follow.
    EXPECT_EQ(heard.updated, updates + 1);
}

TEST_F(MissionTest, MakeLevelKeepsTheLastMergeAndCompletesAtItsLevel) {
    MakeLevel mission(15, Difficulty::Easy);
    Heard heard(mission);
    mission.Run();
    // This kind has no progress object, so code that handles missions in general must allow for
    // null here.
    EXPECT_EQ(mission.Progress, nullptr);
    // The first argument is the level the merge made. Level 14 is remembered but falls short of
    // 15.
    Board::MatchingComplete().SafeInvoke(MatchingCompleteEventArgs(14, 3, false));
    EXPECT_EQ(mission.CurrentLevel(), 14);
    EXPECT_FALSE(mission.IsComplete());
    Board::MatchingComplete().SafeInvoke(MatchingCompleteEventArgs(15, 4, false));
    EXPECT_TRUE(mission.IsComplete());
    EXPECT_EQ(heard.completed, 1);
    // Even the merge that completes the mission raises no Updated, unlike in the counting kinds.
    EXPECT_EQ(heard.updated, 0);
}

TEST_F(MissionTest, UseShuffleCompletesAtTheTotalAndAThirdShuffleChangesNothing) {
    UseShuffle mission(2, Difficulty::Normal);
    Heard heard(mission);
    mission.Run();
    // With two subscriptions the first shuffle below would count as two and complete the mission
    // at once.
    mission.Run(); // a second run does not listen twice
    Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    EXPECT_EQ(mission.CurrentCount(), 1);
    Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    EXPECT_TRUE(mission.IsComplete());
    Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    EXPECT_EQ(mission.CurrentCount(), 2);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_EQ(heard.updated, 2);
}

TEST_F(MissionTest, EachBoosterMissionCountsItsOwnBoosterOnly) {
    // The target of 5 is above every count reached here, so no mission completes and stops
    // listening early.
    UseUndo undo(5, Difficulty::Normal);
    UseShuffle shuffle(5, Difficulty::Normal);
    UseDestroy destroy(5, Difficulty::Normal);
    UseChange change(5, Difficulty::Normal);
    for (Mission* m : std::initializer_list<Mission*>{&undo, &shuffle, &destroy, &change})
        m->Run();
    // One undo, no shuffle, two destroys and three changes: the four counts all differ, so a
    // mission listening to the wrong booster shows up.
    Store::UsedUndo().SafeInvoke(UsedUndoEventArgs{});
    Store::UsedDestroy().SafeInvoke(UsedDestroyEventArgs{});
    Store::UsedDestroy().SafeInvoke(UsedDestroyEventArgs{});
    Store::UsedChange().SafeInvoke(UsedChangeEventArgs{});
    Store::UsedChange().SafeInvoke(UsedChangeEventArgs{});
    Store::UsedChange().SafeInvoke(UsedChangeEventArgs{});
    EXPECT_EQ(undo.CurrentCount(), 1);
    EXPECT_EQ(shuffle.CurrentCount(), 0);
    EXPECT_EQ(destroy.CurrentCount(), 2);
    EXPECT_EQ(change.CurrentCount(), 3);
}

TEST_F(MissionTest, ResetOfACompleteMissionClearsTheCountAndItsListeners) {
    UseChange mission(2, Difficulty::Normal);
    Heard heard(mission);
    mission.Run();
    Store::UsedChange().SafeInvoke(UsedChangeEventArgs{});
    Store::UsedChange().SafeInvoke(UsedChangeEventArgs{});
    ASSERT_TRUE(mission.IsComplete());
    // Reset drops the handlers of Updated and Completed along with the count, so whoever wants to
    // follow the mission's next round has to subscribe again.
    mission.Reset();
    EXPECT_EQ(mission.CurrentCount(), 0);
    EXPECT_FALSE(mission.IsComplete());
    EXPECT_FLOAT_EQ(mission.Progress->Percent(), 0);
    EXPECT_FALSE(mission.Updated.HasHandlers());
    EXPECT_FALSE(mission.Completed.HasHandlers());
    EXPECT_TRUE(mission.Finished.HasHandlers()) << "the handlers of Finished stay";
}

TEST_F(MissionTest, ASkippedMissionStopsListeningAndNeverCompletes) {
    UseDestroy mission(1, Difficulty::Normal);
    Heard heard(mission);
    mission.Run();
    // Finish before the target is reached is the skip: it marks the mission finished and raises
    // Finished, but not Completed.
    mission.Finish();
    EXPECT_TRUE(mission.IsFinished);
    EXPECT_EQ(heard.finished, 1);
    Store::UsedDestroy().SafeInvoke(UsedDestroyEventArgs{});
    mission.Run(); // the next start runs the finished mission again
    Store::UsedDestroy().SafeInvoke(UsedDestroyEventArgs{});
    // The target is 1, so a single use getting through, before or after the second Run, would have
    // completed the mission.
    EXPECT_EQ(mission.CurrentCount(), 0);
    EXPECT_EQ(heard.completed, 0);
}

TEST_F(MissionTest, ForceCompleteReturnsAMissionToItsPoolClean) {
    UseShuffle mission(2, Difficulty::Hard);
    mission.Run();
    Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    mission.Finish();
    // Whatever the name suggests, the call leaves the mission empty: the one counted shuffle, the
    // finished flag and the finish time are all cleared.
    mission.ForceComplete();
    EXPECT_EQ(mission.CurrentCount(), 0);
    EXPECT_FALSE(mission.IsFinished);
    EXPECT_EQ(mission.ChangingTime.ticks, 0);
    // After Finish alone a new Run would hear nothing, as the skip test shows. The cleared flag is
    // what lets the mission count again.
    mission.Run();
    Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    EXPECT_EQ(mission.CurrentCount(), 1) << "back in the pool it runs like a new one";
}

TEST(ProgressTest, PercentIsTheShareOfTheTargetAtMostAHundred) {
    struct Case {
        int current, target;
        float percent;
    };
    // 1 of 3 gives 33.3, and 5 of 3 is held at 100. A target of zero gives 0 instead of a division
    // by zero. The constructor takes the target before the current value, the reverse of the order
    // in Case.
    for (Case c :
         {Case{1, 3, 100.0f / 3.0f}, Case{5, 3, 100}, Case{0, 30, 0}, Case{30, 30, 100}, Case{4, 0, 0}})
        EXPECT_FLOAT_EQ(Missions::Progress(0, c.target, c.current).Percent(), c.percent)
            << c.current << " of " << c.target;
}

TEST_F(MissionTest, TheCooldownRunsOnTheDeviceClockFromTheFinishByDifficulty) {
    engine::Clock::Freeze(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(9));
    struct Case {
        Difficulty difficulty;
        float hours;
    };
    // Each pass finishes its own mission at the current time and then moves on three hours, so the
    // advances of earlier passes do not matter. Easy and Normal give 2 - 3 = -1 hour, or -3600
    // seconds; Hard gives 4 - 3 = 1 hour, or 3600. Time past the end stays negative and is not cut
    // off at zero.
    for (Case c : {Case{Difficulty::Easy, 2}, Case{Difficulty::Normal, 2}, Case{Difficulty::Hard, 4}}) {
        UseChange mission(8, c.difficulty);
        mission.Finish();
        engine::Clock::Advance(std::chrono::hours(3));
        EXPECT_NEAR(mission.SecondsLeft(), (c.hours - 3) * 3600, 1) << static_cast<int>(c.difficulty);
    }
    UseChange never(8, Difficulty::Hard);
    // Without a finish, the time is counted from a moment about two thousand years back. That is
    // more than 6e10 seconds, far beyond a 32-bit integer, so the seconds must not pass through
    // one.
    EXPECT_LT(never.SecondsLeft(), -6e10f) << "never finished: long over, without an overflow";
}

TEST_F(MissionTest, OneMinuteCooldownsNeedTheRemoteSwitchOnADevelopersDevice) {
    // The cached settings file has to be written before the first SecondsLeft asks about the
    // switch.
    std::ofstream(std::filesystem::path(engine::Platform::persistentDataPath()) /
                  Marvolt::RemoteSettings::CacheFileName)
        << R"({"cheatsEnabled": true})";
    UseChange mission(8, Difficulty::Hard);
    mission.Finish();
    engine::Clock::Advance(std::chrono::hours(3));
    // The switch is on, yet the Hard cooldown is still four hours: 4 - 3 leaves 3600 seconds.
    EXPECT_NEAR(mission.SecondsLeft(), 3600, 1)
        << "not a developer's device: the remote switch alone does nothing";
    Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
    // Now both conditions hold and the cooldown is one minute: 60 - 3 * 3600 = -10740. The mission
    // was not finished again, so the length is worked out when asked for and not stored at the
    // finish.
    EXPECT_NEAR(mission.SecondsLeft(), -10740, 1);
}

TEST_F(MissionTest, TheTextsNameTheTargetsAndTheTechnicalOneIsEnglish) {
    EXPECT_EQ(HoldSteps(30, Difficulty::Easy).TechDescription(), "Make 30 moves");
    EXPECT_EQ(MakeLevel(15, Difficulty::Easy).TechDescription(), "Reach level 15");
    // The constructor takes the count first and the level second, while the text names them the
    // other way round.
    EXPECT_EQ(DestroyCellCountOfLevel(2, 10, Difficulty::Normal).TechDescription(),
              "Destroy level 10 pieces: 2");
    EXPECT_EQ(UseChange(2, Difficulty::Normal).TechDescription(), "Use Change x2");
    // Description is the text for players and its wording may vary, so only the number is looked
    // for.
    EXPECT_NE(MatchTileCountWithType(10, TileColor::Green, Difficulty::Easy).Description().find("10"),
              std::string::npos);
}

TEST_F(MissionTest, AnUnsupportedTileColourIsLoggedAndNamesNothing) {
    // A value outside the supported colours can get in through a cast. The name then comes back
    // empty with an error in the log, and nothing is thrown.
    MatchTileCountWithType mission(10, static_cast<TileColor>(7), Difficulty::Easy);
    EXPECT_EQ(mission.TileColorName(), "");
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "No supported 7 tile color"));
}

TEST_F(MissionTest, MissionsKeepTheirKindCountAndMomentThroughASave) {
    auto pack = std::make_shared<UseShuffle>(2, Difficulty::Normal);
    pack->Run();
    Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{});
    // Finished at one of two, so the save has to carry a partial count together with the finished
    // flag and its time.
    pack->Finish();
    auto bytes = Marvolt::Nrbf::Encode(*pack);
    auto back = Marvolt::Nrbf::Decode<UseShuffle>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CurrentCount(), 1);
    // The progress object must agree with the count after loading, or a display would show a
    // different number from the one the mission goes on from.
    EXPECT_EQ(back->Progress->ValueCurrent, 1);
    EXPECT_TRUE(back->IsFinished);
    EXPECT_EQ(back->ChangingTime, pack->ChangingTime);
    EXPECT_EQ(back->Difficulty(), Difficulty::Normal);
}

TEST_F(MissionTest, MatchTileCountsOnlyGroupsOfItsColourAndCompletesAtExactlyItsSize) {
    using board_testing::Building;
    using board_testing::Tile;
    // The first row listed is the top one, y = 3, so At(0, 3) to At(3, 3) are green, yellow, white
    // and the building; At(0, 2) is green again.
    Fill({{Tile(1, 1), Tile(2, 1), Tile(3, 1), Building(10)},
          {Tile(1, 1), Tile(1, 1), Tile(1, 1), Tile(1, 1)},
          {Tile(2, 1), Tile(2, 1), Tile(2, 1), Tile(2, 1)},
          {Tile(3, 1), Tile(3, 1), Tile(3, 1), Tile(3, 1)}});
    MatchTileCountWithType mission(10, TileColor::Green, Difficulty::Easy);
    Heard heard(mission);
    mission.Run();
    // The matched cell is passed separately, so a group of 11 is that cell plus ten entries. The
    // entries are null: the mission may use how many there are but must not read them.
    auto group = [](int size) {
        return std::vector<Cell*>(static_cast<size_t>(size - 1), nullptr);
    };
    // Eleven green tiles are recorded but do not complete a mission for 10: a larger group is no
    // substitute for the exact size.
    board->OnMatching.SafeInvoke(*At(0, 3), group(11));
    EXPECT_EQ(mission.CurrentCount(), 11);
    EXPECT_FALSE(mission.IsComplete());
    board->OnMatching.SafeInvoke(*At(1, 3), group(10)); // yellow
    board->OnMatching.SafeInvoke(*At(2, 3), group(10)); // white
    board->OnMatching.SafeInvoke(*At(3, 3), group(10)); // a building
    EXPECT_EQ(mission.CurrentCount(), 11);
    // A group of exactly ten completes the mission although the count stood at 11, so the sizes of
    // groups are not added up.
    board->OnMatching.SafeInvoke(*At(0, 2), group(10));
    EXPECT_TRUE(mission.IsComplete());
    EXPECT_EQ(heard.completed, 1);
}

TEST_F(MissionTest, DestroyCountsPiecesOfItsLevelOnly) {
    using board_testing::Building;
    using board_testing::Tile;
    Fill({{Building(9), Building(10), Building(10), Tile(1, 1)}});
    DestroyCellCountOfLevel mission(2, 10, Difficulty::Normal);
    Heard heard(mission);
    mission.Run();
    // The level 9 piece leaves the count alone. The two level 10 pieces after it bring the count
    // to the target of 2, each with one update.
    Cell::BuildDestroyStart().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(At(0, 3)));
    EXPECT_EQ(mission.CurrentCount(), 0);
    Cell::BuildDestroyStart().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(At(1, 3)));
    Cell::BuildDestroyStart().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(At(2, 3)));
    EXPECT_TRUE(mission.IsComplete());
    EXPECT_EQ(heard.completed, 1);
    EXPECT_EQ(heard.updated, 2);
}
