/*
 * Checks how matches and board snapshots become plain index-and-piece data: which cells fall where
 * after a merge, in what order a snapshot lists the cells, what copies share, and what a matching
 * answers for a position. The merge cases build a matching by hand and compare its pairs as one
 * text, so their order counts as much as their content. The snapshot cases read a fake grid of 16
 * cells, while the indexer case runs on the engine fixture because it looks for a logged error.
 * Pieces and keys are compared by pointer where sharing matters, and by value where only the
 * position does.
 */
#include "board/BoardData.h"
#include "board/grid/FakeGrid.h"
#include "board/MatchingData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using fake_grid::FakeGrid;
using fake_grid::Tile;

// Gives every cell the same level 1 green piece, so the cases differ in their positions alone. The
// instigator is stored apart and doesn't enter the map: a case that wants it matched has to list
// it.
MatchingData MatchOf(Index instigator, const std::vector<Index>& matched) {
    ContentMap map;
    for (const Index& at : matched)
        map.Add(std::make_shared<Index>(at), std::make_shared<ContentData>(1, TileColor::Green));
    return MatchingData(std::make_shared<CellData>(std::make_shared<Index>(instigator),
                                                   std::make_shared<ContentData>(1, TileColor::Green)),
                        std::move(map));
}

// Writes each pair as target<-source with a space after it. An empty list gives an empty text,
// which is what the cases with nothing to fall expect.
std::string Pairs(const std::vector<std::pair<Index, Index>>& pairs) {
    std::string text;
    for (const auto& [target, source] : pairs)
        text += target.ToString() + "<-" + source.ToString() + " ";
    return text;
}

TEST(BoardDataTest, ColumnShiftPairsOfAMerge) {
    struct Case {
        const char* name;
        Index instigator;
        std::vector<Index> matched;
        std::string pairs;
    };
    // Row 0 is the bottom, and the rows left in a column close up towards it in their order. With
    // rows 0 and 2 of column 0 matched, rows 1 and 3 remain: row 1 goes to row 0 and row 3 to row
    // 1. A remaining cell that already stands in its place gives no pair, so matching row 3 alone
    // gives none. Columns come out in ascending order even when the match lists column 3 first.
    const Case cases[] = {
        {"rows 0 and 2 of one column",
         Index(0, 1),
         {Index(0, 0), Index(0, 2)},
         "[0, 0]<-[0, 1] [0, 1]<-[0, 3] "},
        {"a lone row 3", Index(2, 2), {Index(2, 3)}, ""},
        {"row 0 lets the whole column fall",
         Index(2, 0),
         {Index(1, 0)},
         "[1, 0]<-[1, 1] [1, 1]<-[1, 2] [1, 2]<-[1, 3] "},
        {"rows 0 and 1", Index(0, 2), {Index(0, 0), Index(0, 1)}, "[0, 0]<-[0, 2] [0, 1]<-[0, 3] "},
        {"rows 1 to 3 leave nothing to fall", Index(2, 1), {Index(3, 1), Index(3, 2), Index(3, 3)}, ""},
        {"two columns, listed column by column",
         Index(2, 1),
         {Index(3, 1), Index(1, 1), Index(1, 2)},
         "[1, 1]<-[1, 3] [3, 1]<-[3, 2] [3, 2]<-[3, 3] "},
        {"the tapped cell falls like any other",
         Index(0, 1),
         {Index(0, 0)},
         "[0, 0]<-[0, 1] [0, 1]<-[0, 2] [0, 2]<-[0, 3] "},
        {"no matched cells", Index(0, 0), {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pairs(BoardData::GetPairsShift(MatchOf(c.instigator, c.matched))), c.pairs) << c.name;
}

TEST(BoardDataTest, SnapshotOfTheLiveBoardKeepsTheCellOrder) {
    FakeGrid grid;
    // The level is the column plus one, so a piece stored under the wrong column shows up even if
    // the index itself is right.
    for (auto* cell : grid.FakeCells())
        cell->piece = Tile(1 + (cell->CellIndex().x + cell->CellIndex().y) % 3, 1 + cell->CellIndex().x);
    BoardData board(grid.FakeCells());
    ASSERT_EQ(board.data.size(), 16u);
    // Entries run row by row with the column changing fastest: entry 5 is (1, 1) and entry 14 is
    // (2, 3), the cell looked up below.
    for (int i = 0; i < 16; ++i) {
        const auto& [index, content] = board.data.entries()[i];
        EXPECT_EQ(*index, Index(i % 4, i / 4)) << "entry " << i;
        ASSERT_TRUE(content) << "entry " << i;
        EXPECT_EQ(content->Level(), 1 + i % 4) << "entry " << i;
    }

    auto cell = board[Index(2, 3)];
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell->index, Index(2, 3));
    EXPECT_EQ(cell->contentData, board.data.entries()[14].second);
    // Column 4 lies past the 4 by 4 board. The lookup gives null for it, which differs from a cell
    // on the board that has no piece.
    EXPECT_FALSE(board[Index(4, 0)]);

    const auto& list = board.DataList();
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(&board.DataList(), &list) << "kept after the first read";
    EXPECT_EQ(list[5]->contentData, board.data.entries()[5].second);
}

TEST(BoardDataTest, CopiesAreShallowAndSettingReplacesOrAdds) {
    BoardData board;
    auto green = std::make_shared<ContentData>(1, TileColor::Green);
    auto yellow = std::make_shared<ContentData>(2, TileColor::Yellow);
    board.Set(Index(0, 0), green);
    board.Set(Index(1, 0), nullptr);
    BoardData copy(board);
    EXPECT_EQ(copy.data.entries()[0].first, board.data.entries()[0].first) << "same key objects";
    EXPECT_EQ(copy.data.entries()[0].second, green) << "same pieces";

    // This read has to come before the changes: it makes the copy build its list, so the later
    // size check can tell a refreshed list from a stale one. It counts 2 because a cell set to
    // null still has its entry.
    EXPECT_EQ(copy.DataList().size(), 2u);
    copy.Set(Index(0, 0), yellow); // replaces
    copy.Set(Index(3, 3), green);  // adds at the end
    ASSERT_EQ(copy.data.size(), 3u);
    EXPECT_EQ(copy.data.entries()[0].second, yellow);
    EXPECT_EQ(*copy.data.entries()[2].first, Index(3, 3));
    EXPECT_EQ(board.data.entries()[0].second, green) << "the original keeps its map";
    ASSERT_EQ(copy.DataList().size(), 3u) << "the list follows a change of the map";
    EXPECT_EQ(copy.DataList()[0]->contentData, yellow);
    // The cell data itself is there and only its piece is null, unlike a lookup of a position that
    // was never set.
    EXPECT_FALSE(copy[Index(1, 0)]->contentData) << "an empty cell";
}

class MatchingDataTest : public testing_support::EngineFixture {};

TEST_F(MatchingDataTest, IndexerOnAPositionStoredWithoutAPieceLogsAndGivesARandomTile) {
    auto piece = std::make_shared<ContentData>(3, TileColor::Yellow);
    ContentMap map;
    map.Add(std::make_shared<Index>(1, 2), piece);
    map.Add(std::make_shared<Index>(0, 2), nullptr);
    MatchingData matching(std::make_shared<CellData>(std::make_shared<Index>(1, 1), piece), map);

    struct Case {
        const char* name;
        Index at;
        bool present;
        bool error;
    };
    const Case cases[] = {
        {"a stored piece", Index(1, 2), true, false},
        {"stored without a piece", Index(0, 2), true, true},
        {"not matched", Index(3, 3), false, false},
        {"the tapped cell is not matched", Index(1, 1), false, false},
    };
    for (const auto& c : cases) {
        // Each case starts with an empty log, so an error found below comes from this one lookup.
        logs->Clear();
        auto got = matching[c.at];
        EXPECT_EQ(got != nullptr, c.present) << c.name;
        EXPECT_EQ(logs->Has(engine::LogLevel::Error, "Content data not found for cells " + c.at.ToString()),
                  c.error)
            << c.name;
        EXPECT_EQ(matching.IsContains(c.at), c.present) << c.name;
    }
    EXPECT_EQ(matching[Index(1, 2)], piece) << "the stored object itself";
    // The tile is random, so the checks keep to what holds for it: it can be matched and its level
    // is 1.
    auto random = matching[Index(0, 2)];
    EXPECT_TRUE(random->IsCanMatching());
    EXPECT_EQ(random->Level(), 1);

    EXPECT_TRUE(matching.IsInstigator(Index(1, 1)));
    EXPECT_FALSE(matching.IsInstigator(Index(1, 2)));
    auto list = matching.MatchingList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0], Index(1, 2));
    EXPECT_EQ(*list[1], Index(0, 2));
    // Column 0 has a match in row 2 only, so that is its lowest one, piece or not. Column 2 has no
    // match and gives nullopt.
    EXPECT_EQ(matching.GetBottomColumnIndex(0), Index(0, 2));
    EXPECT_EQ(matching.GetBottomColumnIndex(2), std::nullopt);

    MatchingData empty;
    EXPECT_FALSE(empty.IsContains(Index(0, 0)));
    EXPECT_FALSE(empty.IsInstigator(Index(0, 0)));
    EXPECT_FALSE(empty[Index(0, 0)]);
    EXPECT_TRUE(empty.MatchingList().empty());
}

TEST(MatchingDataCellsTest, FromTheLiveCells) {
    FakeGrid grid;
    grid.At(1, 1).piece = Tile(2, 3);
    grid.At(1, 2).piece = Tile(2, 3);
    // Cell (0, 2) was given no piece. It still gets an entry, with null content, so the matching
    // counts 2 cells.
    MatchingData matching(grid.At(1, 1), std::vector<fake_grid::FakeCell*>{&grid.At(1, 2), &grid.At(0, 2)});
    EXPECT_EQ(*matching.cellDataInstigator->index, Index(1, 1));
    EXPECT_EQ(matching.cellDataInstigator->contentData->SpriteName, "2.1");
    ASSERT_EQ(matching.matchedCells.size(), 2u);
    EXPECT_TRUE(matching.matchedCells.entries()[0].second);
    EXPECT_FALSE(matching.matchedCells.entries()[1].second) << "a cell without a piece";
}

} // namespace
