// The saved progress: the timeline of steps, the undo with the steps taken back together,
// what is written to the save files, and the start-up read on a worker thread.

#include "board/Progress.h"
#include "board/Board.h"
#include "board/grid/FakeGrid.h"
#include "board/ProgressTesting.h"
#include "board/SessionController.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Nrbf.h"
#include "foundation/Storage.h"
#include "heroes/Hero.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace board_testing;
using namespace fake_grid;
using Brickmoor::Progress;
using engine::LogLevel;

// The names the save files have always had (MD5 of "Progress", "LastStep",
// "ProgressInfo.data" and "ProgressData.data").
constexpr const char* kFolder = "46b5f8c58b679b4243cbdb5749642c86";
constexpr const char* kStepFile = "fb93401bc36e445f2f7a3b30df58955d";
constexpr const char* kInfoFile = "9c8af87174693a714c020eef2d1dfdf7";
constexpr const char* kDataFile = "6e4fd278762f787cde4442e1bd4c10d1";
// MD5("PreviousStep"): the step file that agreed with the counters before the last one.
constexpr const char* kPreviousFile = "b0c3e28ef9d707d8c0b6a19caf9cbe6e";

// The four numbers that place the game in its history, compared as one value so that a test also
// notices a counter that moved when it should not. stepLaunch is the position in this launch's
// timeline and stepSession the position in the whole saved game; both are -1 before the first
// board. repaintSteps counts the repaints among the session's steps, and timeline is the number of
// records held, which an undo does not reduce.
struct Counters {
    int stepLaunch;
    int stepSession;
    int repaintSteps;
    int timeline;
    friend bool operator==(const Counters&, const Counters&) = default;
};

// Lets a failed comparison print the counters by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "{stepLaunch " << c.stepLaunch << ", stepSession " << c.stepSession << ", repaintSteps "
               << c.repaintSteps << ", timeline " << c.timeline << "}";
}

// Drives Progress without a live board: the helpers move the pieces of a fake grid by hand and
// make the recording calls in the order a played step would. A step stays open, collecting its
// operation and refill, until SetBoardData commits it.
class ProgressTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        // The event is static and the handler captures this fixture, so TearDown has to remove it
        // before the fixture is gone. The list it fills shows how many reversals the board was
        // asked for, and of which operation.
        undoHandler_ = Board::UndoStarting().Add(
            [this](Board&, const UndoEventArgs& args) { undos.push_back(args.operationType); });
    }
    void TearDown() override {
        Board::UndoStarting().Remove(undoHandler_);
        EngineFixture::TearDown();
    }

    Progress& P() { return Progress::Instance(); }
    Counters Now() {
        const ProgressInfo& info = P().Info();
        return {info.stepLaunch, info.stepSession, info._repaintSteps, P().TimelineLength()};
    }

public:
    fs::path Data() const { return dataDir->path(); }

    // The start-up read, run to its end; false when its completion did not come.
    bool Load() {
        return LoadProgress([this] { Step(); });
    }
    // A dealt board: columns alternate green and yellow, every piece at level 1, each
    // recorded as dropped from the pool; the step ends.
    void DealBoard() {
        // The refill has to be recorded before SetBoardData ends the step; recorded later it would
        // belong to the next step's record. Column numbers 0 and 2 get type 1, and 1 and 3 get
        // type 2.
        for (FakeCell* cell : grid.FakeCells()) {
            cell->piece = Tile(1 + cell->CellIndex().x % 2, 1);
            P().SetPool(cell->CellIndex(), cell->CurrentContentData());
        }
        P().SetBoardData(grid.FakeCells(), false);
    }
    // A merge of the column's two lowest pieces into the bottom one; the top cell is
    // refilled with a piece of the given level.
    void MergeColumn(int column, int refillLevel = 1) {
        // The merge is recorded before a piece changes, because the record has to hold the tapped
        // piece as it was. Then the tapped piece rises one level, the pieces at y = 2 and y = 3
        // drop to y = 1 and y = 2, and the top cell gets the new piece. The helper does not check
        // that the two pieces match, so a column can be merged repeatedly.
        FakeCell& tapped = grid.At(column, 0);
        FakeCell& above = grid.At(column, 1);
        P().SetMathedData(tapped, {&above});
        tapped.piece = Tile(tapped.piece->type, tapped.piece->level + 1);
        for (int y = 1; y < 3; ++y)
            grid.At(column, y).piece = grid.At(column, y + 1).piece;
        grid.At(column, 3).piece = Tile(1, refillLevel);
        P().SetPool(Index(column, 3), grid.At(column, 3).CurrentContentData());
        P().SetBoardData(grid.FakeCells(), false);
    }
    // A step the board ends with a hero's repaint of the cell.
    void Repaint(const Index& at, const std::string& sprite) {
        P().SetRepaintData(at, sprite);
        P().SetBoardData(grid.FakeCells(), false);
    }
    // The board as text: each position with its piece's type and score, in map order.
    static std::string BoardText(const std::shared_ptr<BoardData>& board) {
        // A refused undo or a fresh start gives no board; "none" lets such a result be compared
        // and printed like the others.
        if (!board)
            return "none";
        std::string text;
        for (const auto& [index, piece] : board->data)
            text += index->ToString() +
                    (piece ? "=" + std::to_string(piece->Type()) + "/" + std::to_string(piece->Score) + " "
                           : "=empty ");
        return text;
    }
    std::string BoardNow() { return BoardText(std::make_shared<BoardData>(grid.FakeCells())); }
    // Saves are written in the background, so a test has to wait here before it looks at the
    // files. A timeout marks the test as failed but returns from this helper alone; the test
    // itself runs on.
    void Flush() { ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5))); }

protected:
    FakeGrid grid;
    std::vector<ProgressOperationType> undos;

private:
    Marvolt::HandlerId undoHandler_ = 0;
};

TEST_F(ProgressTest, AFreshInstallMakesTheFirstBoardRecordZeroAndCannotUndoIt) {
    ASSERT_TRUE(Load());
    EXPECT_FALSE(P().GetLast()) << "nothing to resume";
    // No board has been recorded yet, so both positions stand one before 0.
    EXPECT_EQ(Now(), (Counters{-1, -1, 0, 0}));
    DealBoard();
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 1}));
    EXPECT_FALSE(P().CanUndo());
    // The first board has no step before it, so the undo gives no board, and the counters checked
    // next show that the refusal moved nothing.
    EXPECT_FALSE(P().GetUndo());
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 1}));
    MergeColumn(0);
    EXPECT_TRUE(P().CanUndo());
}

TEST_F(ProgressTest, TwoMovesAndTwoUndosStepBackToTheFirstBoardAndAThirdChangesNothing) {
    ASSERT_TRUE(Load());
    DealBoard();
    const std::string first = BoardNow();
    MergeColumn(0);
    const std::string second = BoardNow();
    MergeColumn(1);
    // Three records: the dealt board at 0 and the merges at 1 and 2.
    ASSERT_EQ(Now(), (Counters{2, 2, 0, 3}));

    EXPECT_EQ(BoardText(P().GetUndo()), second);
    EXPECT_EQ(Now(), (Counters{1, 1, 0, 3})) << "the undone record stays in the timeline";
    EXPECT_EQ(BoardText(Progress::CurrentStep()->BoardData), second);
    EXPECT_EQ(BoardText(P().GetUndo()), first);
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 3}));
    EXPECT_EQ(undos, (std::vector{ProgressOperationType::Matching, ProgressOperationType::Matching}));

    // The address is kept, not a copy, to show that a refused undo does not even replace the open
    // record with an equal one.
    const ProgressData* current = &P().GetCurrentData();
    EXPECT_FALSE(P().CanUndo());
    EXPECT_FALSE(P().GetUndo()) << "a third undo";
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 3}));
    EXPECT_EQ(&P().GetCurrentData(), current) << "the step being played is the same record";
    EXPECT_EQ(undos.size(), 2u) << "the board is not asked to undo anything";
    EXPECT_EQ(logs->Count(LogLevel::Error, ""), 0);
}

TEST_F(ProgressTest, TheStepPlayedAgainAfterAnUndoIsTheUndoneRecordWithItsRefill) {
    ASSERT_TRUE(Load());
    DealBoard();
    MergeColumn(2, /*refillLevel*/ 1);
    auto refilled = grid.At(2, 3).CurrentContentData();
    ASSERT_TRUE(P().GetUndo());
    // The undone record becomes the step being played, so its refill is already in the pool.
    // Playing the step again therefore drops the same piece instead of a newly drawn one.
    const ContentMap& pool = P().GetPool();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(*pool.entries()[0].first, Index(2, 3));
    EXPECT_EQ(*pool.entries()[0].second, *refilled);
    EXPECT_EQ(P().GetCurrentData().Operation, ProgressOperationType::Matching);
    EXPECT_FALSE(P().IsHeroIntoStory());
    EXPECT_FALSE(P().IsNextStepShuffle());

    // The same merge again: the record is committed at the same place, the timeline does not grow.
    MergeColumn(2);
    // The undo went back to 0 and the merge forward to 1. The record is reused, so the timeline
    // stays at 2 where a new record would have made it 3.
    EXPECT_EQ(Now(), (Counters{1, 1, 0, 2}));
    EXPECT_TRUE(P().GetPool().empty()) << "the next step starts a new record";
}

TEST_F(ProgressTest, ARefillPieceForACellThatHasOneReplacesIt) {
    // No load is needed, since the pool belongs to the open record and nothing is committed. The
    // third call names the cell of the first, so two entries remain and the order of first
    // insertion holds.
    P().SetPool(Index(1, 3), std::make_shared<ContentData>(1, 1, 2u, 0.35));
    P().SetPool(Index(2, 3), std::make_shared<ContentData>(2, 1, 2u, 0.35));
    P().SetPool(Index(1, 3), std::make_shared<ContentData>(3, 2, 4u, 1.0));
    const ContentMap& pool = P().GetPool();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(*pool.entries()[0].first, Index(1, 3)) << "the cell keeps its place";
    EXPECT_EQ(pool.entries()[0].second->Type(), 3);
}

TEST_F(ProgressTest, AHeroDroppedInTheUndoneStepIsInTheStory) {
    ASSERT_TRUE(Load());
    DealBoard();
    P().SetMathedData(grid.At(0, 0), {&grid.At(0, 1)});
    // The hero is put in the pool and not on the grid, which is enough: the story check follows
    // the drops of the step being played. It is false once the commit opens an empty record, and
    // true again when the undo brings this one back.
    P().SetPool(Index(0, 3), std::make_shared<ContentData>(*Hero::GetSpriteName(static_cast<HeroId>(0))));
    P().SetBoardData(grid.FakeCells(), false);
    EXPECT_FALSE(P().IsHeroIntoStory()) << "a new step has dropped nothing yet";
    ASSERT_TRUE(P().GetUndo());
    EXPECT_TRUE(P().IsHeroIntoStory());
}

TEST_F(ProgressTest, ARepaintIsUndoneTogetherWithTheMoveBeforeIt) {
    ASSERT_TRUE(Load());
    DealBoard();
    const std::string first = BoardNow();
    MergeColumn(0);
    grid.At(0, 0).piece = Building(4, 10);
    Repaint(Index(0, 0), "hero_Painter");
    // The repaint is a step of its own: it raises both positions to 2 and is also counted in
    // repaintSteps.
    ASSERT_EQ(Now(), (Counters{2, 2, 1, 3}));

    EXPECT_EQ(BoardText(P().GetUndo()), first);
    // One undo goes back two records, from 2 to 0, and takes the repaint out of its count. If
    // repaintSteps stayed at 1, the move count derived from the saved counters would be one too
    // low.
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 3}));
    EXPECT_EQ(undos, std::vector{ProgressOperationType::Matching}) << "one reversal on the board";
    EXPECT_EQ(P().GetCurrentData().Operation, ProgressOperationType::Matching)
        << "the move is played again next, its repaint record after it";
    Flush();
    auto saved = Marvolt::Storage::Load<ProgressInfo>(Progress::ProgressInfoFilePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stepSession, 0);
    EXPECT_EQ(saved->_repaintSteps, 0) << "the counters are saved once they have all moved";
}

TEST_F(ProgressTest, ALevel24ClearingIsUndoneTogetherWithTheMergeThatMadeIt) {
    ASSERT_TRUE(Load());
    DealBoard();
    // Set before the merge so that the records of both merges carry this bonus; the clearing below
    // gets the higher one.
    Board::Building24LevelScore = 7000000;
    MergeColumn(0);
    const std::string beforeMerge = BoardText(Progress::CurrentStep()->BoardData);
    MergeColumn(1);
    Board::Building24LevelScore = 14000000;
    P().SetBuilding24LevelDestroyData();
    P().SetBoardData(grid.FakeCells(), false);
    // The records are the deal at 0, the merges at 1 and 2, and the clearing at 3. The undo takes
    // back 3 and 2 together and lands on 1, the board saved in beforeMerge.
    ASSERT_EQ(Now(), (Counters{3, 3, 0, 4}));

    EXPECT_EQ(BoardText(P().GetUndo()), beforeMerge);
    EXPECT_EQ(Now(), (Counters{1, 1, 0, 4}));
    EXPECT_EQ(Board::Building24LevelScore, 7000000u) << "the bonus of the board returned to";
    EXPECT_EQ(undos, std::vector{ProgressOperationType::Matching});
    EXPECT_FALSE(logs->Has(LogLevel::Warning, "Nothing unmatching"));
}

// A record the undo must refuse: what is wrong with it, and the log line that says so.
struct RefusedCase {
    const char* name;
    // A plain function pointer, so the table's lambdas cannot capture; what they change comes in
    // as the record.
    void (*spoil)(ProgressData& record);
    const char* logLine;
};

// Each entry starts from the same valid merge record and breaks one thing in it. Where an entry
// also changes Operation, it does so to reach the check of that kind of step.
const RefusedCase kRefused[] = {
    {"a merge cell stored without its piece",
     [](ProgressData& r) { r.MatchedData->matchedCells.begin()->second = nullptr; },
     "a cell of the merge is recorded without its piece"},
    {"a merge without its record", [](ProgressData& r) { r.MatchedData = nullptr; },
     "the merge is not recorded"},
    {"a merge without its tapped piece",
     [](ProgressData& r) { r.MatchedData->cellDataInstigator->contentData = nullptr; },
     "the merge's tapped cell is not recorded"},
    {"a destroy without its cell",
     [](ProgressData& r) {
         r.Operation = ProgressOperationType::Destroy;
         r.Destroyed = nullptr;
     },
     "the destroyed cell is not recorded"},
    {"a shuffle without pairs",
     [](ProgressData& r) {
         r.Operation = ProgressOperationType::Shuffle;
         r.ShuffleIndexes.clear();
     },
     "the shuffle's pairs are not recorded"},
    {"a step that did nothing", [](ProgressData& r) { r.Operation = ProgressOperationType::Null; },
     "Operation not implemented!"},
    {"a repaint after the first board",
     [](ProgressData& r) {
         // A repaint is undone with the move before it. Here the record before it is the first
         // board, which is not a move, so no step is left to take back.
         r.Operation = ProgressOperationType::Repaint;
         r.RepaintData = std::make_shared<RepaintData>(Index(0, 0), "hero_Painter");
     },
     "Nothing to undo"},
};

TEST_F(ProgressTest, AnUndoOfABrokenRecordIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Load());
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the progress, the log and the list of undos are emptied
        // first; otherwise a line logged for one case could satisfy the check of the next.
        P().ClearProgress();
        logs->Clear();
        undos.clear();
        DealBoard();
        MergeColumn(0);
        // CurrentStep hands out the timeline's own record, not a copy, so the damage done here is
        // what the undo meets.
        c.spoil(*Progress::CurrentStep());
        const Counters before = Now();
        const ProgressData* playing = &P().GetCurrentData();

        EXPECT_FALSE(P().CanUndo());
        EXPECT_FALSE(P().GetUndo());
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(&P().GetCurrentData(), playing);
        EXPECT_TRUE(undos.empty()) << "the board is not asked to undo";
        EXPECT_TRUE(logs->Has(LogLevel::Error, c.logLine)) << "the log line";
    }
}

TEST_F(ProgressTest, EachStepWritesTheProgressFolderTheStepFileAndTheCounters) {
    ASSERT_TRUE(Load());
    DealBoard();
    Flush(); // else the writer may take both steps' pairs as one, the newest
    MergeColumn(3);
    Flush();
    ASSERT_TRUE(fs::is_directory(Data() / kFolder));
    // Read back from disk instead of asked from Progress, so the checks cover what a later launch
    // would find.
    auto step = Marvolt::Storage::Load<ProgressData>((Data() / kFolder / kStepFile).string());
    auto info = Marvolt::Storage::Load<ProgressInfo>((Data() / kInfoFile).string());
    ASSERT_TRUE(step);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->stepSession, 1);
    EXPECT_EQ(step->StepSession, 1);
    EXPECT_EQ(step->Operation, ProgressOperationType::Matching);
    EXPECT_EQ(BoardText(step->BoardData), BoardNow()) << "the newest step is the board now";
    EXPECT_EQ(step->Pool.size(), 1u);
    EXPECT_FALSE(fs::exists(Data() / kDataFile)) << "never written";

    auto previous = Marvolt::Storage::Load<ProgressData>((Data() / kFolder / kPreviousFile).string());
    ASSERT_TRUE(previous) << "the step file of the first board is kept beside the new one";
    EXPECT_EQ(previous->StepSession, 0);

    // An undo saves, once the board has settled (at once here, with no cells to play it on),
    // the board it returned to as the step file and the counters, as one pair.
    ASSERT_TRUE(P().GetUndo());
    Flush();
    step = Marvolt::Storage::Load<ProgressData>((Data() / kFolder / kStepFile).string());
    info = Marvolt::Storage::Load<ProgressInfo>((Data() / kInfoFile).string());
    EXPECT_EQ(info->stepSession, 0);
    EXPECT_EQ(step->StepSession, 0);
    EXPECT_EQ(BoardText(step->BoardData), BoardText(Progress::CurrentStep()->BoardData));
    previous = Marvolt::Storage::Load<ProgressData>((Data() / kFolder / kPreviousFile).string());
    // Saving after an undo moves the files on like any other save: the step file held step 1 and
    // the kept one step 0, and now they hold 0 and 1.
    EXPECT_EQ(previous->StepSession, 1);
}

TEST_F(ProgressTest, ClearingRemovesTheFolderTheCountersAndTheOldDataFile) {
    ASSERT_TRUE(Load());
    DealBoard();
    MergeColumn(1);
    Flush();
    // Progress does not write this file itself, so the test has to create it to show that clearing
    // deletes it.
    std::ofstream(Data() / kDataFile) << "left by an old version";
    P().ClearProgress();
    // Pending writes have to end before the checks, or a late save could bring a file back after
    // it was looked for.
    Flush();
    EXPECT_FALSE(fs::exists(Data() / kFolder));
    EXPECT_FALSE(fs::exists(Data() / kInfoFile));
    EXPECT_FALSE(fs::exists(Data() / kDataFile));
    EXPECT_EQ(Now(), (Counters{-1, -1, 0, 0}));
    EXPECT_FALSE(P().GetLast());
    DealBoard();
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 1})) << "the next game's first board is record 0 again";
}

TEST_F(ProgressTest, TheRetryOfAFinishedGameClearsTheProgress) {
    ASSERT_TRUE(Load());
    DealBoard();
    MergeColumn(1);
    // Raised on the board, not called on Progress, to show that start-up connected the two.
    Board::Instance()->OnGameRetry.SafeInvoke(*Board::Instance(), GameRetryEventArgs());
    EXPECT_EQ(Now(), (Counters{-1, -1, 0, 0}));
}

TEST_F(ProgressTest, ARepaintOfTheBoardIsRecordedFromTheBoardsEvent) {
    ASSERT_TRUE(Load());
    DealBoard();
    Board::RepaintCompleted().SafeInvoke(Index(2, 1), "hero_Painter");
    EXPECT_EQ(P().GetCurrentData().Operation, ProgressOperationType::Repaint);
    ASSERT_TRUE(P().GetCurrentData().RepaintData);
    EXPECT_EQ(*P().GetCurrentData().RepaintData->Index, Index(2, 1));
    // The repaint is counted as soon as the event comes, while its step is still open: no
    // SetBoardData has been called since the deal.
    EXPECT_EQ(P().Info()._repaintSteps, 1);
}

// ---- Start-up read ------------------------------------------------------------------------

class ProgressLoadTest : public ProgressTest {
protected:
    // Plays a game of the given moves and repaints, each step on disk before the next, then
    // relaunches the game.
    void PlayAndRelaunch(int moves, int repaints = 0) {
        // The game has to start without a save, or the dealt board would be taken for a restored
        // one. Tests that call this in a loop therefore clear the progress at the end of each
        // round.
        ASSERT_TRUE(Load());
        DealBoard();
        for (int i = 0; i < moves; ++i) {
            // Waiting before each step makes the writer save every step by itself, so that the
            // kept file holds the step just before the newest.
            Flush();
            // boards[0] is the dealt board and boards[i] the board after i moves; the board after
            // the last move is in lastBoard.
            boards.push_back(BoardNow());
            MergeColumn(i % 4);
        }
        for (int i = 0; i < repaints; ++i) {
            Flush();
            Repaint(Index(0, 0), "hero_Painter");
        }
        lastBoard = BoardNow();
        Flush();
        Relaunch();
    }
    // Restart drops what the game held in memory and leaves the save files. The main thread and
    // the step listener have to be set up again afterwards, before a load reports its move count.
    void Relaunch() {
        Restart();
        Marvolt::MainThreadHelper::Instance()->Init();
        SetUpCounter();
    }
    void TearDown() override {
        SessionController::StepComplete().Remove(counterHandler_);
        ProgressTest::TearDown();
    }
    void SetUpCounter() {
        // Removing the old handler first keeps a second relaunch from registering two, which would
        // put every move count in the list twice.
        SessionController::StepComplete().Remove(counterHandler_);
        counterHandler_ = SessionController::StepComplete().Add([this](int moves) {
            movesSet.push_back(moves);
            setOnMainThread = Marvolt::MainThreadHelper::IsMainThread();
        });
    }

public:
    // Replaces the counters and leaves the step files as they are, which is how the tests make the
    // two disagree. It is public because the case tables' lambdas are not members of the fixture.
    void WriteInfo(int stepSession, int repaintSteps) {
        ProgressInfo info;
        info.stepSession = stepSession;
        info._repaintSteps = repaintSteps;
        Marvolt::Storage::Save(info, Progress::ProgressInfoFilePath());
        Flush();
    }
    void WriteBytes(const fs::path& path, const std::string& bytes) {
        // Writes past Storage, so the bytes land exactly as given and replace the old content.
        // Binary mode keeps line ends from being translated.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

protected:
    std::string lastBoard;
    std::vector<std::string> boards; // the board before each move
    std::vector<int> movesSet;
    bool setOnMainThread = false;

private:
    Marvolt::HandlerId counterHandler_ = 0;
};

TEST_F(ProgressLoadTest, AGameWithoutAMoveIsNotResumed) {
    // One board is saved with stepSession 0. That is no move, so the load finishes without a board
    // and without announcing a move count.
    PlayAndRelaunch(0);
    ASSERT_TRUE(Load());
    EXPECT_FALSE(P().GetLast());
    EXPECT_TRUE(movesSet.empty());
    DealBoard();
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 1})) << "the new board is a step";
}

TEST_F(ProgressLoadTest, ASavedGameResumesWithItsMoveCountSetOnTheMainThread) {
    PlayAndRelaunch(2, 1);
    ASSERT_TRUE(Load());

    EXPECT_EQ(movesSet, std::vector{2}) << "three steps, one of them a repaint";
    EXPECT_TRUE(setOnMainThread);
    // The timeline of this launch starts over with the restored board as record 0, while
    // stepSession goes on from 3. The move count is the difference of the saved counters: 3 steps
    // - 1 repaint = 2.
    EXPECT_EQ(Now(), (Counters{0, 3, 1, 1}));
    EXPECT_EQ(BoardText(P().GetLast()), lastBoard);

    // The restored board settling is not a step; one move later it can be undone once.
    P().SetBoardData(grid.FakeCells(), false);
    EXPECT_EQ(Now(), (Counters{0, 3, 1, 1}));
    EXPECT_FALSE(P().CanUndo());
    MergeColumn(2);
    EXPECT_EQ(Now(), (Counters{1, 4, 1, 2}));
    EXPECT_EQ(BoardText(P().GetUndo()), lastBoard);
    // Steps from before the relaunch are not in the timeline, so the restored board is as far back
    // as an undo can go.
    EXPECT_FALSE(P().GetUndo());
}

TEST_F(ProgressLoadTest, TheLevel24BonusComesBackWithTheGame) {
    ASSERT_TRUE(Load());
    DealBoard();
    MergeColumn(0);
    // Set between the merges, so the second merge's record, which is the one resumed, carries it.
    Board::Building24LevelScore = 7000000;
    MergeColumn(1);
    Flush();
    Relaunch();
    EXPECT_EQ(Board::Building24LevelScore, 0u);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Board::Building24LevelScore, 7000000u);
}

TEST_F(ProgressLoadTest, AMissingStepFileClearsTheProgress) {
    PlayAndRelaunch(2);
    // The kept step file does not help here: it holds step 1 while the counters say 2, so neither
    // file fits them.
    fs::remove(Data() / kFolder / kStepFile);
    bool done = false;
    // Called directly instead of through Load, to see each frame: once the worker has ended, the
    // first pass handles its result and the second brings the completion.
    P().LoadingData([&] { done = true; });
    P().WaitForLoader();
    Step();
    EXPECT_FALSE(done) << "the completion comes on the next pass";
    Step();
    EXPECT_TRUE(done);
    Flush();
    EXPECT_FALSE(fs::exists(Data() / kInfoFile));
    EXPECT_FALSE(fs::exists(Data() / kFolder));
    EXPECT_FALSE(P().GetLast());
    DealBoard();
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 1})) << "the new board is a step";
}

// A saved pair that must not be resumed, and the warning that says why.
struct BadPairCase {
    const char* name;
    void (*spoil)(ProgressLoadTest& t);
    const char* logLine;
};

// Every case starts from a game of two moves: the counters say 2, the step file holds step 2 and
// the kept file step 1. With the counters at 3 neither file fits; with 3 repaints in 2 steps the
// files agree but the move count would be -1.
const BadPairCase kBadPairs[] = {
    {"counters one step ahead of the step file (a crash between the two writes)",
     [](ProgressLoadTest& t) { t.WriteInfo(3, 0); }, "its last step (2) is not the step of its counters (3)"},
    {"counters one step behind the step file, the step before it gone",
     [](ProgressLoadTest& t) {
         t.WriteInfo(1, 0);
         // The kept file holds step 1, which fits these counters. Left in place, it would be
         // resumed instead of refused.
         fs::remove(t.Data() / kFolder / kPreviousFile);
     },
     "its last step (2) is not the step of its counters (1)"},
    {"more repaints than steps", [](ProgressLoadTest& t) { t.WriteInfo(2, 3); },
     "its counters are out of range"},
    {"a damaged step file",
     [](ProgressLoadTest& t) {
         // The length is given because the text starts with a zero byte; without it the string
         // would end there and the file would be empty. It is 5 bytes plus the 7 letters, 12 in
         // all.
         t.WriteBytes(t.Data() / kFolder / kStepFile, std::string("\x00\x01\x00\x00\x00garbage", 12));
     },
     "its last step cannot be read"},
    {"a damaged counters file", [](ProgressLoadTest& t) { t.WriteBytes(t.Data() / kInfoFile, "garbage"); },
     "its counters cannot be read"},
    {"a step file of another record",
     [](ProgressLoadTest& t) {
         // A well-formed file with a record of the wrong type, and with the expected step number,
         // so the type is what has to be noticed.
         ProgressInfo other;
         other.stepSession = 2;
         Marvolt::Storage::Save(other, (t.Data() / kFolder / kStepFile).string());
         t.Flush();
     },
     "its last step cannot be read"},
    {"a step without the whole board",
     [](ProgressLoadTest& t) {
         auto step = Marvolt::Storage::Load<ProgressData>((t.Data() / kFolder / kStepFile).string());
         // One of the 16 cells is taken out and the rest saved again, so the file reads well and
         // its step number fits; the missing cell is its one fault.
         step->BoardData->data.Remove(step->BoardData->data.entries()[5].first);
         Marvolt::Storage::Save(*step, (t.Data() / kFolder / kStepFile).string());
         t.Flush();
     },
     "its last step does not hold the whole board"},
};

TEST_F(ProgressLoadTest, ADamagedOrDisagreeingPairStartsAFreshBoardWithALogLine) {
    for (const BadPairCase& c : kBadPairs) {
        SCOPED_TRACE(c.name);
        PlayAndRelaunch(2);
        c.spoil(*this);
        // Emptied after the damage is done, so the warning looked for can come from this load
        // alone.
        logs->Clear();
        movesSet.clear();
        ASSERT_TRUE(Load());
        EXPECT_FALSE(P().GetLast()) << "no board of either file is resumed";
        EXPECT_TRUE(movesSet.empty()) << "the move count is not taken from the counters";
        EXPECT_TRUE(logs->Has(LogLevel::Warning, c.logLine)) << "the log line";
        DealBoard();
        EXPECT_EQ(Now(), (Counters{0, 0, 0, 1})) << "the new board is a step";
        // The next round begins with a load that must find no saved game.
        P().ClearProgress();
        Flush();
        Relaunch();
    }
}

TEST_F(ProgressLoadTest, AFailureOfTheWorkerIsReportedAsNoProgress) {
    PlayAndRelaunch(2);
    // Damaged counters make the worker log a line naming ProgressInfo, and that line triggers the
    // throw below.
    WriteBytes(Data() / kInfoFile, "garbage");
    // The read's own log line throws on the worker thread.
    int sink = engine::Log::AddSink([](LogLevel, const std::string& line) {
        // The thread is checked too, so that a line logged on the main thread does not throw into
        // the test itself.
        if (!Marvolt::MainThreadHelper::IsMainThread() && line.find("ProgressInfo") != std::string::npos)
            throw std::runtime_error("the worker failed");
    });
    bool loaded = Load();
    // The sink goes before the first ASSERT, which would leave the test on failure and keep a
    // throwing sink for the tests after it.
    engine::Log::RemoveSink(sink);
    ASSERT_TRUE(loaded) << "loading is not left waiting";
    EXPECT_FALSE(P().GetLast());
    EXPECT_TRUE(logs->Has(LogLevel::Error, "the worker failed"));
    DealBoard();
    EXPECT_EQ(Now(), (Counters{0, 0, 0, 1}));
}

// A pair the writer was stopped in (a crash, a full disk): the step before the last, kept
// beside it, is resumed with the counters.
struct StoppedPairCase {
    const char* name;
    void (*stop)(ProgressLoadTest& t);
};

// The counters go back to 1 in each case, as if the writer had stopped before replacing them. The
// kept file still holds step 1, so it fits them whatever became of the step file.
const StoppedPairCase kStoppedPairs[] = {
    {"the new step file in place, the counters not yet",
     [](ProgressLoadTest& t) {
         t.WriteInfo(1, 0);
     }},
    {"the step file missing",
     [](ProgressLoadTest& t) {
         t.WriteInfo(1, 0);
         fs::remove(t.Data() / kFolder / kStepFile);
     }},
    {"the step file damaged",
     [](ProgressLoadTest& t) {
         t.WriteInfo(1, 0);
         t.WriteBytes(t.Data() / kFolder / kStepFile, "garbage");
     }},
};

TEST_F(ProgressLoadTest, APairStoppedBetweenItsFilesResumesTheStepBefore) {
    for (const StoppedPairCase& c : kStoppedPairs) {
        SCOPED_TRACE(c.name);
        // PlayAndRelaunch appends to the list, so without this boards[1] would still be the first
        // round's board.
        boards.clear();
        PlayAndRelaunch(2);
        c.stop(*this);
        logs->Clear();
        movesSet.clear();
        ASSERT_TRUE(Load());
        EXPECT_EQ(BoardText(P().GetLast()), boards[1]) << "the board after the first move";
        EXPECT_EQ(movesSet, std::vector{1});
        // The step before is resumed as record 0 of this launch with stepSession 1, and 1 step - 0
        // repaints gives the move count of 1.
        EXPECT_EQ(Now(), (Counters{0, 1, 0, 1}));
        EXPECT_TRUE(logs->Has(LogLevel::Info, "The saved game resumes at the step before its last one (1)"));
        EXPECT_FALSE(logs->Has(LogLevel::Error, ""));

        // The next move is saved whole, and the step kept before stays until it is.
        P().SetBoardData(grid.FakeCells(), false); // the restored board settles
        MergeColumn(3);
        Flush();
        auto info = Marvolt::Storage::Load<ProgressInfo>((Data() / kInfoFile).string());
        auto step = Marvolt::Storage::Load<ProgressData>((Data() / kFolder / kStepFile).string());
        ASSERT_TRUE(info && step);
        // The move after the resume makes step 1 + 1 = 2. Both files have to say so, or the next
        // launch would again find a pair that disagrees.
        EXPECT_EQ(info->stepSession, 2);
        EXPECT_EQ(step->StepSession, 2);
        P().ClearProgress();
        Flush();
        Relaunch();
    }
}

} // namespace
