// Taking a merge back on the live board: which positions go back to the pool and which
// pieces go back up, the swell once they are back, the merged pieces flying out of the
// tapped cell, and the board of the step before after the reversal and after a relaunch.

#include "board/Unmatcher.h"

#include "board/BoardData.h"
#include "board/GameBoard.h"
#include "board/MatchingData.h"
#include "board/Progress.h"
#include "board/RepaintData.h"
#include "board/UndoTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::P;
using board_testing::Tile;
using Brickmoor::Progress;
using Cell = Board::Cell;
using Moves = std::vector<std::pair<Index, Index>>;

// The order of the list shows in the text, so comparing two texts also compares the order.
std::string Text(const std::vector<Index>& list) {
    std::string out;
    for (const Index& i : list)
        out += i.ToString();
    return out;
}
std::string Text(const Moves& moves) {
    std::string out;
    for (const auto& [from, to] : moves)
        out += from.ToString() + ">" + to.ToString() + " ";
    return out;
}

// Builds the merge by hand, without a board. All pieces share one type and colour, so a plan can
// differ between cases only through the positions. The tapped cell is handed over apart from the
// map, so `matched` must list the other cells only.
MatchingData Merge(Index tapped, std::vector<Index> matched) {
    ContentMap cells;
    for (const Index& i : matched)
        SetContent(cells, i, std::make_shared<ContentData>(1, TileColor::Green));
    return MatchingData(std::make_shared<CellData>(std::make_shared<Index>(tapped),
                                                   std::make_shared<ContentData>(1, TileColor::Green)),
                        cells);
}

struct PlanCase {
    const char* name;
    Index tapped;
    std::vector<Index> matched;
    // The positions filled from the pool after the merge, whose pieces go back to it.
    std::vector<Index> lonely;
    Moves returns; // (the piece now at, goes back up to)
};

// Take rows 0 and 2 of a column, tapped in row 1. The merge empties rows 0 and 2, the merged piece
// falls from 1 to 0, the piece of row 3 falls to 1, and rows 2 and 3 are refilled. The reversal
// empties 2 and 3, then moves 1 up to 3 and 0 up to 1. Going top down, each piece finds its target
// already vacated.
const PlanCase kPlans[] = {
    {"two top-row pieces", Index(1, 3), {Index(2, 3)}, {Index(2, 3)}, {}},
    {"a column whose tapped piece fell a row",
     Index(0, 1),
     {Index(0, 0)},
     {Index(0, 3)},
     {{Index(0, 2), Index(0, 3)}, {Index(0, 1), Index(0, 2)}, {Index(0, 0), Index(0, 1)}}},
    {"rows 0 and 2 of a column",
     Index(0, 1),
     {Index(0, 0), Index(0, 2)},
     {Index(0, 2), Index(0, 3)},
     {{Index(0, 1), Index(0, 3)}, {Index(0, 0), Index(0, 1)}}},
    {"a group over three columns",
     Index(1, 1),
     {Index(0, 1), Index(2, 1), Index(1, 2)},
     {Index(0, 3), Index(1, 3), Index(2, 3)},
     {{Index(2, 2), Index(2, 3)},
      {Index(2, 1), Index(2, 2)},
      {Index(1, 2), Index(1, 3)},
      {Index(0, 2), Index(0, 3)},
      {Index(0, 1), Index(0, 2)}}},
    {"the top cell of a column alone", Index(2, 3), {Index(3, 3)}, {Index(3, 3)}, {}},
};

TEST(UnmatcherPlanTest, RefilledPositionsGoBackToThePoolAndFallenPiecesBackUpTopDownFromTheRight) {
    for (const PlanCase& c : kPlans) {
        const Unmatcher::Plan plan = Unmatcher::PlanFor(Merge(c.tapped, c.matched));
        EXPECT_EQ(Text(plan.lonely), Text(c.lonely)) << c.name;
        EXPECT_EQ(Text(plan.returns), Text(c.returns)) << c.name;
        // Each lonely cell gives one piece to the pool and each matched cell takes one out, so the
        // two counts have to agree.
        EXPECT_EQ(plan.lonely.size(), c.matched.size()) << c.name << ": the pool ends as empty as it started";
    }
}

// Rows of tile colours from the top down; the levels vary so that the pieces differ.
std::vector<std::vector<P>> Colours(const std::vector<std::vector<int>>& rowsTopDown) {
    std::vector<std::vector<P>> rows;
    for (size_t r = 0; r < rowsTopDown.size(); ++r) {
        rows.emplace_back();
        // The level is 1 + (x + 2 * height) % 5, with the height counted from the bottom of a
        // four-row board. Neighbours in a row differ by one step and neighbours in a column by
        // two, so no two adjacent pieces share a level. The bottom left piece gets level 1, the
        // top left one 1 + 6 % 5 = 2. As r is unsigned, more than four rows would wrap 3 - r.
        for (size_t x = 0; x < rowsTopDown[r].size(); ++x)
            rows.back().push_back(Tile(rowsTopDown[r][x], 1 + static_cast<int>((x + 2 * (3 - r)) % 5)));
    }
    return rows;
}

struct MergeCase {
    const char* name;
    std::vector<std::vector<int>> colours; // one group, the rest lone pieces
    Index tapped;
};

// The first entry is also the board of the swell test and the repaint test, which name its cells
// (1, 3), (2, 3) and (3, 0) directly. Changing it means changing them too.
const MergeCase kMerges[] = {
    {"two top-row pieces", {{2, 1, 1, 2}, {3, 2, 3, 1}, {2, 3, 2, 3}, {3, 2, 3, 2}}, Index(1, 3)},
    {"a column whose tapped piece falls a row",
     {{2, 3, 2, 3}, {3, 2, 3, 2}, {1, 3, 2, 3}, {1, 2, 3, 2}},
     Index(0, 1)},
    {"rows 0 to 2 of a column tapped in the middle",
     {{2, 3, 2, 3}, {1, 2, 3, 2}, {1, 3, 2, 3}, {1, 2, 3, 2}},
     Index(0, 1)},
    {"a group over three columns", {{3, 2, 3, 2}, {2, 1, 2, 3}, {1, 1, 1, 2}, {2, 3, 2, 3}}, Index(1, 1)},
};

class UnmatcherTest : public board_testing::GameBoard {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests may count on
    // a loaded board at rest.
    void SetUp() override {
        GameBoard::SetUp();
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
    }
    std::string Live() { return board_testing::LiveBoardText(*board); }
    std::string Current() { return board_testing::CurrentStepText(); }
    // An empty cell reads as 0, which fails the comparisons with 1 instead of dereferencing null.
    float BuildHeight(const Index& at) {
        Content* piece = At(at.x, at.y)->GetContent();
        return piece ? piece->Build->Scale().y : 0;
    }
};

TEST_F(UnmatcherTest, TwoTopRowPiecesComeApartWithOneLonelyCellAndTheSwellAfterItsReturnToThePool) {
    Arrange(Colours(kMerges[0].colours));
    const std::string before = Live();
    At(1, 3)->OnClick();
    ASSERT_TRUE(Settle());
    // After the merge (2, 3) holds a piece from the pool and (1, 3) the merged one. Both pointers
    // are kept to tell later whether the same objects moved or new ones took their place.
    Content* refill = PieceAt(2, 3);
    Content* tapped = PieceAt(1, 3);
    std::vector<StepEventArgs> steps;
    // Listening starts after the merge has settled, so the merge's own step is not among those
    // counted at the end.
    Board::StepComplete().Add([&](const StepEventArgs& e) { steps.push_back(e); });

    ASSERT_TRUE(Progress::Instance().GetUndo());
    EXPECT_FALSE(Board::CanTap);
    EXPECT_EQ(PieceAt(2, 3), nullptr) << "the refilled cell is emptied at once";
    EXPECT_EQ(PieceAt(1, 3), tapped) << "nothing falls back: no pairs";
    // The checks follow the reversal's clock: at 0.15 s the refill is still rising, at 0.25 s it
    // is in the pool and the tapped piece swells, at 0.4 s the merged piece is flying. A change to
    // the animation times has to be carried over into these advances.
    Advance(0.15f);
    EXPECT_EQ(PoolContent::Count(), 0) << "the refill is still on its way up";
    EXPECT_FLOAT_EQ(BuildHeight(Index(1, 3)), 1) << "no swell before the refill is back";
    Advance(0.1f);
    EXPECT_EQ(PoolContent::Count(), 1) << "the refill is back in the pool";
    EXPECT_GT(BuildHeight(Index(1, 3)), 1.2f) << "the tapped piece swells";
    Advance(0.15f);
    EXPECT_EQ(PoolContent::Count(), 0) << "the merged piece has left the pool";
    ASSERT_NE(PieceAt(2, 3), nullptr);
    // The pool held exactly one piece, so the merged piece that flies out is the very object that
    // had served as the refill.
    EXPECT_EQ(PieceAt(2, 3), refill) << "the one piece in the pool comes out again";
    EXPECT_TRUE(PieceAt(2, 3)->IsFlying()) << "out of the tapped cell into its own";
    // The step is reported only once the flight has ended, and then exactly once, marked as coming
    // from an undo.
    EXPECT_TRUE(steps.empty());
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Live(), before) << "the board of the step before";
    EXPECT_FLOAT_EQ(BuildHeight(Index(1, 3)), 1) << "the tapped piece is back to its size";
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].FromUndo);
    EXPECT_EQ(PoolContent::Count(), 0);
}

TEST_F(UnmatcherTest, AfterTheReversalTheBoardIsTheStepBeforeAndARelaunchResumesIt) {
    for (const MergeCase& c : kMerges) {
        SCOPED_TRACE(c.name);
        Arrange(Colours(c.colours));
        ASSERT_TRUE(Settle());
        const std::string before = Live();
        // Arranging the board has to make it the current step too, as this is the step the undo
        // returns to.
        ASSERT_EQ(Current(), before);
        Cell* tappedCell = At(c.tapped.x, c.tapped.y);
        Content* tapped = tappedCell->GetContent();
        tappedCell->OnClick();
        ASSERT_FALSE(Board::CanTap) << "the tap merges";
        ASSERT_TRUE(Settle());
        // Without this check a merge that changed nothing would let the comparison after the undo
        // pass.
        ASSERT_NE(Live(), before);

        // Counts the cells' requests to replace their piece during the undo. Comparing the final
        // board alone would not tell pieces moved back by the reversal from pieces swapped in
        // afterwards.
        int replaced = 0;
        std::vector<Marvolt::HandlerId> handlers;
        for (Cell* cell : board->cells)
            handlers.push_back(cell->ReplaceContentData.Add([&](Cell&) { ++replaced; }));
        ASSERT_TRUE(Progress::Instance().GetUndo());
        // The swell plays on the tapped piece, back in its own cell by then.
        bool swelledInItsCell = false;
        // The swell is short, and Settle would run past it, so it is looked for in steps of a
        // hundredth of a second, 40 at most. Both conditions must hold in the same step: the piece
        // is in its own cell and is enlarged.
        for (int i = 0; i < 40 && !swelledInItsCell; ++i) {
            Step(1, 1.0f / 100);
            swelledInItsCell = tappedCell->GetContent() == tapped && tapped->Build->Scale().y > 1.05f;
        }
        EXPECT_TRUE(swelledInItsCell);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Live(), before);
        EXPECT_EQ(replaced, 0) << "the reversal itself put every piece back";
        // Handlers were added in the order of the cells, so index i pairs them again. They capture
        // `replaced` by reference and have to come off before this round of the loop ends.
        for (size_t i = 0; i < handlers.size(); ++i)
            board->cells[i]->ReplaceContentData.Remove(handlers[i]);
        EXPECT_EQ(Current(), before) << "and the step the timeline stands on";
        EXPECT_EQ(PoolContent::Count(), 0);

        // Loading anew shows that the undone state was saved and not just displayed.
        Relaunch();
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Live(), before) << "after a relaunch";
    }
}

struct RepaintCase {
    const char* name;
    Index painted;
    // The tapped piece's data is set back to its own from before the merge.
    bool tappedSetBack;
};

// When the painted building is the tapped one, its data is left as the merge made it, so the score
// is expected to stay at the merged value.
const RepaintCase kRepaints[] = {
    {"a building elsewhere", Index(3, 0), true},
    {"the tapped building itself", Index(1, 3), false},
};

TEST_F(UnmatcherTest, TheStepBeforesRepaintShowsItsPictureAgainAsTheMergedPiecesFlyOut) {
    for (const RepaintCase& c : kRepaints) {
        SCOPED_TRACE(c.name);
        Arrange(Colours(kMerges[0].colours));
        ASSERT_TRUE(Settle());
        // Taken before the tap, since the merge moves the timeline on to a new step. The repaint
        // is written to this earlier step, the one the undo goes back to.
        std::shared_ptr<ProgressData> arranged = Progress::CurrentStep();
        At(1, 3)->OnClick();
        ASSERT_TRUE(Settle());
        const uint32_t mergedScore = PieceAt(1, 3)->Score();
        // A painting hero gave the building of the step before another picture.
        arranged->RepaintData = std::make_shared<RepaintData>(c.painted, "3.3");
        // If the building already showed this picture, the check after the undo would pass without
        // any repaint.
        ASSERT_NE(PieceAt(c.painted.x, c.painted.y)->Build->SpriteName(), "3.3");

        ASSERT_TRUE(Progress::Instance().GetUndo());
        // The same moments as in the swell test: 0.25 s for the swell, 0.4 s for the flight. The
        // picture and the score are checked while the merged piece is still in the air, so they
        // cannot come from a later step of the reversal.
        Advance(0.25f); // the refill is back in the pool, the tapped piece swells
        ASSERT_GT(BuildHeight(Index(1, 3)), 1.2f);
        Advance(0.15f);
        ASSERT_EQ(PoolContent::Count(), 0) << "the merged piece flies out";
        EXPECT_EQ(PieceAt(c.painted.x, c.painted.y)->Build->SpriteName(), "3.3")
            << "the painted picture again";
        if (c.tappedSetBack)
            EXPECT_NE(PieceAt(1, 3)->Score(), mergedScore)
                << "the tapped piece is its own from before the merge";
        else
            EXPECT_EQ(PieceAt(1, 3)->Score(), mergedScore) << "the painted tapped piece keeps its data";
        Advance(0.15f);
        EXPECT_NEAR(BuildHeight(Index(1, 3)), 1, 0.01f) << "the tapped building is back to its size";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(PoolContent::Count(), 0);
    }
}

} // namespace
