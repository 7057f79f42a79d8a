/*
 * Checks how a board is split into groups of connected equal pieces, and what each group yields: a
 * level, a share of the score and one badge. MatchingContainer receives a function that supplies
 * the cells and works on them when Refresh is called, so each test fills a fake grid first,
 * refreshes, and then reads the groups from the container and the badges from the fake cells.
 */
#include "board/MatchingContainer.h"
#include "board/grid/FakeGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fake_grid::Building;
using fake_grid::FakeGrid;
using fake_grid::Tile;

// Turns each group into text such as "L2:[1, 0][0, 0][0, 1]", so that a comparison covers the
// level, the order of groups and the order of cells within them.
std::vector<std::string> Groups(const MatchingContainer& m) {
    std::vector<std::string> out;
    for (const auto& c : m.Containers()) {
        std::string text = "L" + std::to_string(c.level) + ":";
        for (auto* cell : c.cells)
            text += cell->CellIndex().ToString();
        out.push_back(text);
    }
    return out;
}

TEST(MatchingContainerTest, NothingBeforeTheFirstRefresh) {
    FakeGrid grid;
    MatchingContainer m([&] { return grid.Cells(); });
    // Reading before a refresh gives zeros, even though the lowest level in the table is 1.
    EXPECT_EQ(m.Score(), 0);
    EXPECT_EQ(m.Scores(), 0u);
    EXPECT_EQ(m.GetMaxContainerLevel(), 0);
}

TEST(MatchingContainerTest, ABoardWithoutPartnersIsSixteenGroupsOfOne) {
    FakeGrid grid;
    double populations = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            int level = 1 + (x + 2 * y) % 9;
            // Colours alternate like a chessboard, so no two side neighbours match and diagonal
            // ones must not join. Levels run from 1 to 9, the 9 coming from x + 2y = 8 at cell (2,
            // 3).
            grid.At(x, y).piece = Tile((x + y) % 2 ? 2 : 1, level);
            populations += LevelInfo::GetPopulationByLevel(level);
        }
    MatchingContainer m([&] { return grid.Cells(); });
    m.Refresh();
    ASSERT_EQ(m.Containers().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        auto& cell = *grid.FakeCells()[i];
        const std::string name = cell.CellIndex().ToString();
        // Groups come in the order of the grid's cells, which lets the same index address both
        // lists.
        EXPECT_EQ(m.Containers()[i].cells, std::vector<IBoardCell*>{&cell}) << name;
        EXPECT_TRUE(cell.badgeShown) << name;
        EXPECT_EQ(cell.badgeLevel, cell.piece->level) << name;
    }
    EXPECT_DOUBLE_EQ(m.Score(), populations);
    // Scores is the population total with its fraction cut off, not rounded.
    EXPECT_EQ(m.Scores(), static_cast<uint64_t>(populations));
    EXPECT_EQ(m.GetMaxContainerLevel(), 9);
}

TEST(MatchingContainerTest, GroupsTheirLevelsAndTheAnchorOfEachBadge) {
    struct Case {
        const char* name;
        std::vector<std::vector<fake_grid::Piece>> rows; // top row first
        std::vector<std::string> groups;
        std::vector<Index> badges; // cells that show a badge
        double score;
    };
    auto g1 = Tile(1, 1), y1 = Tile(2, 1), w1 = Tile(3, 1), g9 = Tile(1, 9);
    auto b10 = Building(4, 10), b15 = Building(9, 15), b16 = Building(9, 16);
    // Groups are listed by the first of their cells met when scanning rows from the bottom. Three
    // level-1 tiles sum to 3 * 2 = 6, which is level 2; two level-10 buildings make 11. Two
    // level-9 tiles sum to 124, well past 72, and still stay at 10. The buildings of 15 and 16
    // share type 9 but differ in level, so they do not join.
    const Case cases[] = {
        {"an L of green tiles and two buildings",
         {{y1, w1, y1, w1}, {w1, y1, w1, y1}, {g1, b10, b10, w1}, {g1, g1, w1, b15}},
         {"L2:[1, 0][0, 0][0, 1]", "L1:[2, 0]", "L15:[3, 0]", "L11:[2, 1][1, 1]", "L1:[3, 1]", "L1:[0, 2]",
          "L1:[1, 2]", "L1:[2, 2]", "L1:[3, 2]", "L1:[0, 3]", "L1:[1, 3]", "L1:[2, 3]", "L1:[3, 3]"},
         {Index(1, 0), Index(2, 0), Index(3, 0), Index(2, 1), Index(3, 1), Index(0, 2), Index(1, 2),
          Index(2, 2), Index(3, 2), Index(0, 3), Index(1, 3), Index(2, 3), Index(3, 3)},
         0},
        {"tiles past 72 still show level 10; buildings of two levels stay apart",
         {{y1, w1, y1, w1}, {w1, y1, w1, y1}, {g9, g9, b15, b16}, {y1, w1, y1, w1}},
         {"L1:[0, 0]", "L1:[1, 0]", "L1:[2, 0]", "L1:[3, 0]", "L10:[1, 1][0, 1]", "L15:[2, 1]", "L16:[3, 1]",
          "L1:[0, 2]", "L1:[1, 2]", "L1:[2, 2]", "L1:[3, 2]", "L1:[0, 3]", "L1:[1, 3]", "L1:[2, 3]",
          "L1:[3, 3]"},
         {},
         0},
    };
    for (const auto& c : cases) {
        FakeGrid grid;
        grid.Fill(c.rows);
        MatchingContainer m([&] { return grid.Cells(); });
        m.Refresh();
        EXPECT_EQ(Groups(m), c.groups) << c.name;
        double score = 0;
        int best = 0;
        for (const auto& container : m.Containers()) {
            // A group counts once, with the population of its merged level, not with the sum of
            // its pieces.
            score += LevelInfo::GetPopulationByLevel(container.level);
            best = std::max(best, container.level);
        }
        EXPECT_DOUBLE_EQ(m.Score(), score) << c.name;
        EXPECT_EQ(m.GetMaxContainerLevel(), best) << c.name;
        // An empty badge list means the case makes no claim about badges.
        if (!c.badges.empty())
            for (auto* cell : grid.FakeCells()) {
                bool want = std::find(c.badges.begin(), c.badges.end(), cell->CellIndex()) != c.badges.end();
                EXPECT_EQ(cell->badgeShown, want) << c.name << " at " << cell->CellIndex().ToString();
            }
    }
}

TEST(MatchingContainerTest, TheAnchorIsTheTopCellOfTheRightmostColumnAndShowsTheGroupsProgress) {
    FakeGrid grid;
    auto y1 = Tile(2, 1), w1 = Tile(3, 1), g2 = Tile(1, 2);
    // A green group of five level-2 tiles in rows 0 and 1; their score 20 is level 4.
    grid.Fill({{y1, w1, y1, w1}, {w1, y1, w1, y1}, {y1, g2, g2, w1}, {g2, g2, g2, y1}});
    MatchingContainer m([&] { return grid.Cells(); });
    m.Refresh();
    ASSERT_FALSE(m.Containers().empty());
    // The green group comes first because it holds cell (0, 0).
    const auto& first = m.Containers().front();
    EXPECT_EQ(first.cells.size(), 5u);
    EXPECT_EQ(first.level, 4);
    for (auto* cell : first.cells) {
        // The cast is unchecked and relies on the grid handing out nothing but FakeCell objects.
        auto* fake = static_cast<fake_grid::FakeCell*>(cell);
        bool anchor = cell->CellIndex() == Index(2, 1);
        EXPECT_EQ(fake->badgeShown, anchor) << cell->CellIndex().ToString();
        if (anchor) {
            EXPECT_EQ(fake->badgeLevel, 4);
            // A score of 20 is exactly where level 4 starts, so the progress is 0 of the 2 points
            // up to 22.
            EXPECT_FLOAT_EQ(fake->badgePercent, LevelProgress(4, 5, 20).Percent());
        }
    }

    // A second refresh hides every badge once more before showing the anchors.
    m.Refresh();
    // One hide per cell and refresh: a badge left from an earlier grouping would otherwise stay on
    // a cell that is no longer an anchor.
    for (auto* cell : grid.FakeCells())
        EXPECT_EQ(cell->hideCount, 2) << cell->CellIndex().ToString();
}

TEST(MatchingContainerTest, FindContainersKeepsTheGivenListAndPlacesEveryCellOnce) {
    FakeGrid grid(2);
    grid.Fill({{Tile(1, 1), Tile(2, 1)}, {Tile(1, 1), Tile(1, 1)}});
    // One empty group is passed in, and it must come back at the front, ahead of the two found:
    // the three green tiles and the lone yellow one.
    std::vector<CellsContainer> given(1);
    auto containers = MatchingContainer::FindContainers(grid.Cells(), given);
    ASSERT_EQ(containers.size(), 3u);
    EXPECT_TRUE(containers[0].cells.empty());
    EXPECT_EQ(containers[1].cells.size(), 3u);
    EXPECT_EQ(containers[2].cells, std::vector<IBoardCell*>{&grid.At(1, 1)});
}

} // namespace
