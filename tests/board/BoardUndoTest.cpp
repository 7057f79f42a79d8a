// The board's undo as the player meets it: every reversal leaves the board of the step
// before, also after a relaunch; an undo whose record is damaged or does not fit the board,
// or that comes while the board moves, is refused with a log line and changes nothing.

#include "board/Board.h"

#include "board/GameBoard.h"
#include "board/Progress.h"
#include "board/ShuffleAnimation.h"
#include "board/UndoTesting.h"
#include "store/Store.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using board_testing::P;
using board_testing::Tile;
using Brickmoor::Progress;
using Cell = Board::Cell;
using engine::LogLevel;

// These tiles differ in level as well as in type. That lets the bottom row hold a type 2 tile of
// level 4 under one of level 3 without forming a group.
const P g = Tile(1, 2), y = Tile(2, 3), w = Tile(3, 1);
// One group: the green tiles at (0, 0) and (1, 0); every other piece stands alone.
const std::vector<std::vector<P>> OneGroup{
    {y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {g, g, Tile(2, 4), Tile(3, 5)}};

// Fixture for the undo tests. Merge, Shuffle and Undo are public because the lambdas of the case
// tables lie outside the class and call them. A failed ASSERT in one of them leaves only that
// helper, not the test that called it. The number of raised undo events is counted, so a test can
// see whether the board was asked at all.
class BoardUndoTest : public board_testing::GameBoard {
public:
    // The steps the tests take back, each settled.
    void Merge() {
        // Relies on a pair at (0, 0) and (1, 0), as OneGroup has it; any shuffle played before a
        // merge has to keep that pair.
        At(0, 0)->OnClick();
        ASSERT_FALSE(Board::CanTap) << "the green pair merges";
        ASSERT_TRUE(Settle());
    }
    void Shuffle(const IndexMap* pairs = nullptr) {
        board->Shuffle(pairs);
        ASSERT_TRUE(Settle());
    }
    void Undo() {
        // GetUndo only starts the reversal and tells whether it was accepted; the board has its
        // old pieces back once Settle has run the playback.
        ASSERT_TRUE(Progress::Instance().GetUndo());
        ASSERT_TRUE(Settle());
    }

protected:
    void SetUp() override {
        GameBoard::SetUp();
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        undoHandler_ = Board::UndoStarting().Add([this](Board&, const UndoEventArgs&) { ++undosStarted; });
    }
    // UndoStarting belongs to the class and outlives this fixture, while the handler holds a
    // pointer to it. It is removed before the base class tears the board down.
    void TearDown() override {
        Board::UndoStarting().Remove(undoHandler_);
        GameBoard::TearDown();
    }
    std::string Live() { return board_testing::LiveBoardText(*board); }

    // What a refused undo must leave as it was.
    struct State {
        std::string board;
        int stepLaunch, stepSession, timeline;
        // The two records are compared by address, so equality means that the timeline still
        // stands on the same objects, not merely on equal ones.
        const ProgressData* playing;
        const ProgressData* current;
        int undoBoosters;
        bool canTap;
        friend bool operator==(const State&, const State&) = default;
    };
    State Now() {
        const ProgressInfo& info = Progress::Instance().Info();
        return {Live(),
                info.stepLaunch,
                info.stepSession,
                Progress::Instance().TimelineLength(),
                &Progress::Instance().GetCurrentData(),
                Progress::CurrentStep().get(),
                Store::Instance().UndoCount(),
                Board::CanTap};
    }

    int undosStarted = 0;

private:
    Marvolt::HandlerId undoHandler_ = 0;
};

struct Reversal {
    const char* name;
    // Has to leave the board settled and changed, as the test asserts a difference before it
    // undoes anything.
    std::function<void(BoardUndoTest&)> play; // the steps to take back, settled
    // How many undos lead back to the arranged board, one for each step played: a merge and a
    // shuffle need two.
    int undos;
};

const Reversal kReversals[] = {
    {"a merge", [](BoardUndoTest& t) { t.Merge(); }, 1},
    {"a shuffle", [](BoardUndoTest& t) { t.Shuffle(); }, 1},
    {"a merge and a shuffle, both undone",
     [](BoardUndoTest& t) {
         t.Merge();
         t.Shuffle();
     },
     2},
};

// Each case goes back to the arranged board twice: once by undoing, and once by loading the saved
// game. The second check shows that the reversal was stored and not only drawn. After the load
// nothing can be undone, so the history does not carry over a relaunch.
TEST_F(BoardUndoTest, EveryReversalLeavesTheBoardOfTheStepBeforeAlsoAfterARelaunch) {
    for (const Reversal& c : kReversals) {
        SCOPED_TRACE(c.name);
        Arrange(OneGroup);
        ASSERT_TRUE(Settle());
        const std::string before = Live();
        c.play(*this);
        // Without this check a step that changed nothing would make the comparison after the undo
        // meaningless.
        ASSERT_NE(Live(), before);
        for (int i = 0; i < c.undos; ++i)
            Undo();
        EXPECT_EQ(Live(), before);
        EXPECT_EQ(board_testing::CurrentStepText(), before) << "the step the timeline stands on";

        Relaunch();
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Live(), before) << "after a relaunch";
        EXPECT_FALSE(Progress::Instance().CanUndo()) << "the resumed board is where undoing starts again";
    }
}

// Merge and clearing settle as two steps but are undone as one. The single Undo has to restore the
// two buildings, the timeline's record and the bonus together, and the saved game must agree
// afterwards.
TEST_F(BoardUndoTest, TheUndoOfALevel24ClearingTakesBackTheMergeThatMadeTheBuildingAlsoAfterARelaunch) {
    AddMonolog();
    const P g1 = Tile(1, 1), y1 = Tile(2, 1), w1 = Tile(3, 1), b23 = board_testing::Building(23);
    Arrange({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {b23, b23, w1, g1}});
    ASSERT_TRUE(Settle());
    const std::string before = Live();
    const uint64_t bonus = Board::Building24LevelScore;
    At(1, 0)->OnClick();
    ASSERT_TRUE(Settle());
    // The clearing starts only when the monolog closes, so the queue is emptied completely and the
    // board is settled again before the undo.
    while (!PopupManager::IsQueueEmpty())
        PopupManager::CloseLast(); // the new high level, then the monolog that clears the building
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Board::Building24LevelScore, bonus + 7000000u) << "the building was cleared";
    ASSERT_EQ(board->GetCell24Level(), nullptr);

    Undo();
    EXPECT_EQ(undosStarted, 1) << "one reversal for the clearing and the merge";
    EXPECT_EQ(Live(), before) << "the two level-23 buildings are back";
    EXPECT_EQ(board_testing::CurrentStepText(), before);
    EXPECT_EQ(Board::Building24LevelScore, bonus) << "and the bonus of that board";
    // An empty pool shows that the undo left no piece behind while it rebuilt the sixteen cells.
    EXPECT_EQ(PoolContent::Count(), 0);
    for (Cell* cell : board->cells) {
        const engine::Vector3 at = cell->GetContent()->transform()->position(), home = cell->Position();
        // Equal board text does not prove that a piece is in the right place on the screen, so its
        // parent and position are checked as well.
        EXPECT_EQ(cell->GetContent()->transform()->parent(), cell->transform()) << cell->index.ToString();
        EXPECT_NEAR(at.x, home.x, 1e-3f) << cell->index.ToString() << ": the piece stands in its cell";
        EXPECT_NEAR(at.y, home.y, 1e-3f) << cell->index.ToString();
    }

    Relaunch();
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Live(), before) << "after a relaunch";
    EXPECT_EQ(Board::Building24LevelScore, bonus);
}

struct Refusal {
    // A case damages one of the two records by hand; the text in why is the end of the log line
    // that names the reason.
    const char* name;
    // Spoils the records after the merge: the merge's own and the arranged board's before it.
    std::function<void(ProgressData& merge, ProgressData& before)> spoil;
    const char* why;
};

const Refusal kRefusals[] = {
    {"a group cell off the board",
     [](ProgressData& m, ProgressData&) {
         // The board has indexes 0 to 3 in both directions, so x = 7 lies outside it.
         m.MatchedData->matchedCells.begin()->first = std::make_shared<Index>(7, 1);
     },
     "a cell of the merge lies off the board"},
    {"the tapped cell among the group",
     [](ProgressData& m, ProgressData&) {
         // A new Index with the same numbers is made, so the repeated cell has to be found by
         // value and not by a shared pointer.
         m.MatchedData->matchedCells.begin()->first =
             std::make_shared<Index>(*m.MatchedData->cellDataInstigator->index);
     },
     "a cell of the merge is recorded twice"},
    {"the tapped cell off the board",
     [](ProgressData& m, ProgressData&) {
         m.MatchedData->cellDataInstigator->index = std::make_shared<Index>(0, -1);
     },
     "the merge's tapped cell lies off the board"},
    {"a shuffle pair off the board",
     [](ProgressData& m, ProgressData&) {
         // The record was a merge, so its operation is changed too; otherwise the check of the
         // shuffle pairs would not be reached. Row 4 is one past the last.
         m.Operation = ProgressOperationType::Shuffle;
         m.ShuffleIndexes = ShuffleAnimation::ToIndexMap({{Index(0, 0), Index(0, 4)}});
     },
     "a pair of the shuffle lies off the board"},
    {"a shuffle with a cell in two pairs",
     [](ProgressData& m, ProgressData&) {
         // Cell (1, 0) ends the first pair and begins the second, though both pairs lie on the
         // board.
         m.Operation = ProgressOperationType::Shuffle;
         m.ShuffleIndexes =
             ShuffleAnimation::ToIndexMap({{Index(0, 0), Index(1, 0)}, {Index(1, 0), Index(2, 0)}});
     },
     "a cell of the shuffle is in two pairs"},
    {"a destroyed cell off the board",
     [](ProgressData& m, ProgressData&) {
         // Turned into a destroy whose cell (4, 4) is one past the corner in both directions.
         m.Operation = ProgressOperationType::Destroy;
         m.Destroyed =
             std::make_shared<CellData>(std::make_shared<Index>(4, 4), std::make_shared<ContentData>(2, 1));
     },
     "the destroyed cell lies off the board"},
    {"a board to go back to without a piece",
     [](ProgressData&, ProgressData& b) { b.BoardData->Set(Index(2, 2), nullptr); },
     "The step to go back to does not hold the whole board"},
};

// Each record is spoilt after a real merge, so it would have been undoable without the damage.
// Both CanUndo and GetUndo must refuse it, unlike the busy cases further down, where only GetUndo
// does.
TEST_F(BoardUndoTest, AnUndoWhoseRecordIsDamagedOrDoesNotFitTheBoardIsRefusedAndChangesNothing) {
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(c.name);
        Arrange(OneGroup);
        ASSERT_TRUE(Settle());
        // Taken before the merge, because CurrentStep gives the merge's record afterwards and the
        // arranged one is needed as the step to go back to.
        std::shared_ptr<ProgressData> arranged = Progress::CurrentStep();
        Merge();
        c.spoil(*Progress::CurrentStep(), *arranged);
        // Recorded after the damage is done, so the comparison at the end shows only what the
        // refusal itself changed.
        const State before = Now();
        logs->Clear();
        undosStarted = 0;

        EXPECT_FALSE(Progress::Instance().CanUndo());
        EXPECT_FALSE(Progress::Instance().GetUndo());
        EXPECT_TRUE(logs->Has(LogLevel::Error, std::string("The undo is refused: ") + c.why))
            << "the log line";
        EXPECT_EQ(undosStarted, 0) << "the board is not asked to undo";
        // Gives a wrongly started reversal time to show on the board before the comparison.
        Advance(1);
        EXPECT_TRUE(Now() == before) << "board, timeline and wallets as they were";
    }
}

// Pairs that keep the green group: its two tiles trade places.
const IndexMap KeepingTheGroup = ShuffleAnimation::ToIndexMap({{Index(0, 0), Index(1, 0)},
                                                               {Index(2, 0), Index(3, 3)},
                                                               {Index(3, 0), Index(0, 1)},
                                                               {Index(1, 1), Index(2, 2)},
                                                               {Index(2, 1), Index(0, 3)},
                                                               {Index(3, 1), Index(1, 2)},
                                                               {Index(0, 2), Index(3, 2)},
                                                               {Index(1, 3), Index(2, 3)}});

struct Busy {
    const char* name;
    // Plays the steps, then sets the board moving (or breaks it); an undoable step is left.
    std::function<void(BoardUndoTest&)> start;
    const char* why;
};

// The lambdas leave the board unsettled on purpose. Where an undo is itself what keeps the board
// busy, two steps are played first, so one is left that could still be undone.
const Busy kBusy[] = {
    {"a shuffle runs",
     [](BoardUndoTest& t) {
         t.Merge();
         Board::Instance()->Shuffle();
     },
     "a shuffle is running"},
    {"a shuffle is being played back",
     [](BoardUndoTest& t) {
         t.Merge();
         t.Shuffle();
         ASSERT_TRUE(Progress::Instance().GetUndo());
     },
     "a shuffle is running"},
    {"a merge is being taken back",
     [](BoardUndoTest& t) {
         // Uses the fixed pairs because a random shuffle could separate the green tiles, and the
         // merge that follows needs them at (0, 0) and (1, 0).
         t.Shuffle(&KeepingTheGroup);
         t.Merge();
         ASSERT_TRUE(Progress::Instance().GetUndo());
     },
     "a merge is being taken back"},
    {"a piece is off its cell",
     [](BoardUndoTest& t) {
         // Taking the piece out without a drop leaves a hole that nothing refills, so fifteen
         // pieces stand on the board when the undo is asked for.
         t.Merge();
         Board::Cell* cell = Board::GetCell(Index(3, 3));
         Content* piece = cell->GetContent();
         cell->SetContent(nullptr);
         PoolContent::SetContent(piece);
     },
     "the board is not whole"},
};

TEST_F(BoardUndoTest, AnUndoAskedForWhileTheBoardMovesOrLacksAPieceIsRefused) {
    for (const Busy& c : kBusy) {
        SCOPED_TRACE(c.name);
        Arrange(OneGroup);
        ASSERT_TRUE(Settle());
        c.start(*this);
        // Moves one frame into the animation, so the undo is asked for in the middle of it.
        Step();
        // CanUndo looks at the record and not at the movement, so it still says yes here; the
        // refusal below must come from the state of the board.
        ASSERT_TRUE(Progress::Instance().CanUndo()) << "the record is fine";
        const int stepLaunch = Progress::Instance().Info().stepLaunch;
        logs->Clear();
        undosStarted = 0;
        EXPECT_FALSE(Progress::Instance().GetUndo());
        EXPECT_TRUE(logs->Has(LogLevel::Error, std::string("The undo is refused: ") + c.why))
            << "the log line";
        EXPECT_EQ(undosStarted, 0) << "the board is not asked to undo";
        EXPECT_EQ(Progress::Instance().Info().stepLaunch, stepLaunch);
        // Lets the running animation end before the next case arranges its board.
        Settle();
    }
}

} // namespace
