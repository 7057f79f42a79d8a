/*
 * Checks the animation that undoes a destroy: the pieces at and above the cell move up by one, and
 * the one pushed off the top is reused as the restored piece, growing back at the destroyed
 * position. The first two tests start the animation directly, for a middle cell and for a top
 * cell, and the last goes through the board's own undo with its events and tap lock. All of them
 * start from a full board of 4 by 4 tiles, so a lifted column always has a piece to reuse.
 */
#include "board/ContentAnimation/UnDestroy.h"

#include "board/CellData.h"
#include "board/ContentAnimation/AnimatedBoard.h"
#include "board/UndoEventArgs.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Cell;
using board_testing::P;
using board_testing::Tile;
using Marvolt::Brickmoor::Gameplay::ContentAnimation::UnDestroy;

class UnDestroyTest : public board_testing::AnimatedBoard {
protected:
    const P a = Tile(1, 1), b = Tile(2, 2), c = Tile(3, 3), d = Tile(1, 4), e = Tile(2, 5);
    void SetUp() override {
        AnimatedBoard::SetUp();
        // No cell may be left empty here, because Positions and the column checks use the piece of
        // each cell without testing for null.
        Fill({{a, b, c, d}, {b, c, d, a}, {c, d, a, b}, {d, a, b, c}}, false);
    }
    // Keyed by piece and not by cell, so a piece can still be compared with its starting place
    // after it has changed cells.
    std::map<Content*, engine::Vector3> Positions() {
        std::map<Content*, engine::Vector3> out;
        for (Cell* cell : board->cells)
            out[cell->GetContent()] = cell->GetContent()->transform()->position();
        return out;
    }
};

TEST_F(UnDestroyTest, TheColumnAboveLiftsByACellAndTheDestroyedPieceGrowsBackInItsPlace) {
    // Ordered from the destroyed cell upwards: column[0] goes from y = 1 to 2, column[1] from 2 to
    // 3, and column[2], pushed off the top, wraps round to y = 1.
    std::vector<Content*> column{PieceAt(2, 1), PieceAt(2, 2), PieceAt(2, 3)};
    engine::Vector3 restoredAt = At(2, 1)->Position();
    int swipes = 0;
    for (int y = 1; y < 4; ++y)
        At(2, y)->OnSwipe.Add([&](const SwipeContentEventArgs&) { ++swipes; });
    bool done = false;
    UnDestroy::Start(Index(2, 1), board_testing::DataOf(Building(13)), [&] { done = true; });
    EXPECT_EQ(swipes, 3) << "every cell of the column from the destroyed one up";
    // By now the lift is over and the cells have their new pieces, but the restored one is still
    // growing. The further 0.11 s below lets it reach full size, and only then may the callback
    // run.
    Advance(0.16f, 0.005f);
    EXPECT_EQ(PieceAt(2, 2), column[0]) << "each piece moved into the cell above";
    EXPECT_EQ(PieceAt(2, 3), column[1]);
    EXPECT_EQ(PieceAt(2, 1), column[2]) << "the one pushed off the top comes back as the destroyed piece";
    // Show gives type and level: a level-13 building has type 11.
    EXPECT_EQ(Show(2, 1), "11.13");
    EXPECT_NEAR(engine::Vector3::Distance(column[2]->transform()->position(), restoredAt), 0, 1e-4f);
    EXPECT_LT(column[2]->transform()->localScale().x, 1);
    EXPECT_FALSE(done);
    Advance(0.11f, 0.005f);
    EXPECT_TRUE(done);
    EXPECT_EQ(column[2]->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(PieceAt(2, 2)->transform()->position().y, At(2, 2)->Position().y, 1e-4f);
    EXPECT_NEAR(PieceAt(2, 3)->transform()->position().y, At(2, 3)->Position().y, 1e-4f);
    // The restored piece is the one pushed off the top, so the undo neither takes a piece from the
    // pool nor returns one.
    EXPECT_EQ(PoolContent::Count(), 0) << "no piece entered or left the pool";
}

TEST_F(UnDestroyTest, UndoingTheDestroyOfATopRowPieceMovesOnlyThatPiece) {
    auto before = Positions();
    Content* top = PieceAt(1, 3);
    bool done = false;
    UnDestroy::Start(Index(1, 3), board_testing::DataOf(Tile(3, 7)), [&] { done = true; });
    // The limit of 60 frames, 0.3 s in all, ends the loop if the callback never comes; the
    // assertion after it then fails instead of the test hanging.
    for (int frame = 0; frame < 60 && !done; ++frame) {
        Step(1, 0.005f);
        for (auto& [piece, at] : before) {
            if (piece == top)
                continue;
            // Compared exactly and on each frame, because a neighbour that was lifted and then
            // dropped back would look right if just the end were checked.
            ASSERT_EQ(piece->transform()->position(), at)
                << "frame " << frame << ": only the top piece moves";
        }
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(PieceAt(1, 3), top) << "restored in place";
    EXPECT_NEAR(engine::Vector3::Distance(top->transform()->position(), before[top]), 0, 1e-4f);
    EXPECT_EQ(Show(1, 3), "3.7");
}

TEST_F(UnDestroyTest, TheBoardsUndoOfADestroyWaitsForTheLiftThenSettles) {
    std::vector<std::string> events;
    Board::UndoStarting().Add([&](Board&, const UndoEventArgs& args) {
        events.push_back("UndoStarting " + std::to_string(static_cast<int>(args.operationType)));
    });
    Board::StepComplete().Add([&](const StepEventArgs& args) {
        events.push_back(std::string("StepComplete") + (args.FromUndo ? " from undo" : ""));
    });
    // Taps are released first, so the false seen after the undo starts must come from the undo
    // itself.
    Board::ReleaseTaps();
    auto cell = std::make_shared<CellData>(std::make_shared<Index>(0, 0),
                                           std::make_shared<ContentData>(board_testing::DataOf(Tile(2, 6))));
    board->UnDestroy(cell);
    EXPECT_FALSE(Board::CanTap) << "taps wait for the lift";
    EXPECT_EQ(events, (std::vector<std::string>{"UndoStarting 1"}));
    // Cell (0, 0) is at the bottom, so this undo lifts the whole column. StepComplete may come
    // only after the lift, marked as coming from an undo, and taps open again with it.
    Advance(0.4f);
    EXPECT_EQ(events, (std::vector<std::string>{"UndoStarting 1", "StepComplete from undo"}));
    EXPECT_EQ(Show(0, 0), "2.6");
    EXPECT_TRUE(Board::CanTap);

    // Missing cell data is answered with a warning in the log.
    board->UnDestroy(nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Cell data is bad"));
}

} // namespace
