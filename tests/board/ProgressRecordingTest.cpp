// What the saved progress records from the live board's cells and pieces once start-up has
// hooked it: a merge from its tap, a destroy when it starts, a level-24 clearing, and the
// step the board commits when it has settled.

#include "board/LiveBoard.h"
#include "board/Progress.h"
#include "board/ProgressTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Cell;
using board_testing::Tile;
using Brickmoor::Progress;

// Gives "type/score", or "none" for a missing piece, so pieces compare as text and a failed check
// prints both sides.
std::string Piece(const std::shared_ptr<ContentData>& data) {
    return data ? std::to_string(data->Type()) + "/" + std::to_string(data->Score) : "none";
}

class ProgressRecordingTest : public board_testing::LiveBoard {
protected:
    void SetUp() override {
        LiveBoard::SetUp();
        // Start-up needs frames to finish, which the callback supplies. It has to end before the
        // board is filled, so that the filled board is counted as step 0.
        ASSERT_TRUE(board_testing::LoadProgress([this] { Step(); }));
        const board_testing::P y = Tile(2, 1), w = Tile(3, 1), g = Tile(1, 3);
        // Rows are listed from the top down, so the last one is y = 0: At(1, 0) is the middle g
        // and At(3, 2) the y ending the second row. The y and w tiles alternate, which leaves the
        // three g tiles as the one group that can merge.
        Fill({{y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {g, g, g, Building(24)}});
    }
    Progress& P() { return Progress::Instance(); }
};

TEST_F(ProgressRecordingTest, ATappedMergeIsRecordedBeforeAnythingMovesAndCommittedWhenTheBoardSettles) {
    ASSERT_EQ(P().Info().stepLaunch, 0) << "the settled first board is step 0";
    At(1, 0)->OnClick();
    const ProgressData& playing = P().GetCurrentData();
    EXPECT_EQ(playing.Operation, ProgressOperationType::Matching);
    ASSERT_TRUE(playing.MatchedData);
    ASSERT_TRUE(playing.MatchedData->cellDataInstigator);
    EXPECT_EQ(*playing.MatchedData->cellDataInstigator->index, Index(1, 0));
    EXPECT_EQ(Piece(playing.MatchedData->cellDataInstigator->contentData), "1/8")
        << "its piece before the merge";
    std::string group;
    for (const auto& [index, piece] : playing.MatchedData->matchedCells)
        group += index->ToString() + "=" + Piece(piece) + " ";
    EXPECT_EQ(group, "[0, 0]=1/8 [2, 0]=1/8 ") << "the group in its search order";

    // The tap alone leaves the step open. The merge, the fall and the refill have to end before it
    // is committed.
    Advance(2);
    EXPECT_EQ(P().Info().stepLaunch, 1);
    // CurrentStep gives the record just committed; GetCurrentData has moved on to the step being
    // played.
    auto committed = Progress::CurrentStep();
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->Operation, ProgressOperationType::Matching);
    ASSERT_EQ(committed->Pool.size(), 2u) << "the refill of the two emptied cells";
    for (const auto& [index, piece] : committed->Pool) {
        EXPECT_EQ(index->y, 3) << index->ToString();
        EXPECT_EQ(Piece(piece), Piece(At(index->x, 3)->CurrentContentData())) << index->ToString();
    }
    // Three pieces of score 8 end up in the tapped cell: 8 + 8 + 8 = 24.
    EXPECT_EQ(Piece((*committed->BoardData)[Index(1, 0)]->contentData), "1/24");
    EXPECT_TRUE(P().CanUndo());
}

TEST_F(ProgressRecordingTest, ADestroyIsRecordedWithThePieceWhenItStarts) {
    Cell::BuildDestroyStart().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(At(3, 2)));
    const ProgressData& playing = P().GetCurrentData();
    EXPECT_EQ(playing.Operation, ProgressOperationType::Destroy);
    ASSERT_TRUE(playing.Destroyed);
    EXPECT_EQ(*playing.Destroyed->index, Index(3, 2));
    EXPECT_EQ(Piece(playing.Destroyed->contentData), "2/2");
}

TEST_F(ProgressRecordingTest, ALevel24ClearingIsRecordedWithTheBonusItBrought) {
    // The bonus is set before the event because the record takes it when the event fires.
    Board::Building24LevelScore = 7000000;
    Content::Building24LevelDestroyComplete().SafeInvoke(*PieceAt(3, 0));
    EXPECT_EQ(P().GetCurrentData().Operation, ProgressOperationType::Building24LevelDestroy);
    EXPECT_EQ(P().GetCurrentData().Building24LevelScore, 7000000u);
}

} // namespace
