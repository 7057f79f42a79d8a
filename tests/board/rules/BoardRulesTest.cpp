// The board's rule on small boards written as text: a tap's group, the merged piece's level
// and score, the falls, the refill order with the hero roll, whether a move is left; the
// groups' score and the glow level of a tap.

#include "board/rules/BoardRules.h"
#include "board/rules/BoardText.h"
#include "board/rules/LevelTable.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Rules = Marvolt::Brickmoor::Rules;
using namespace rules_testing;

// The rows of a board without a group: yellow and white alternate.
constexpr const char* kRow4 = "w1 y1 w1 y1 ";
// Starts with the other colour than the row above it, so neighbours differ down the columns as
// well as along the rows. A case replaces only the rows it needs and the rest stays free of
// groups.
constexpr const char* kRow3 = "y1 w1 y1 w1 ";
constexpr const char* kRow2 = "w1 y1 w1 y1 ";
constexpr const char* kRow1 = "y1 w1 y1 w1 ";

// The top row comes first, so the text reads like the drawn board: its first piece is a4 and its
// last is d1.
std::string Rows(std::string r4, std::string r3, std::string r2, std::string r1) {
    return r4 + " " + r3 + " " + r2 + " " + r1;
}

struct StepCase {
    const char* name;
    std::string board;
    const char* tap;
    const char* group; // the tap's group in its order, "" for none
    // Level and score are compared only when the tap merges, so rows without a group put 0 in
    // both.
    int level;         // the merged piece's
    uint32_t score;
    const char* falls;   // "from>to" in the order played
    const char* refills; // the refill order (after a hero, the others in any order)
    bool moveLeft;
    int heroChance = -1; // Hero01 equipped with this spawn chance; -1 for no hero equipped
    bool replayedHero = false;
    const char* heroAt = "";
};

const std::vector<StepCase>& StepCases() {
    // Tiles add their scores: two level-1 tiles of 2 make 4, level 2, and five make 10, level 3.
    // Two level-9 tiles would pass level 10, so they stop there with that level's 72. Buildings go
    // up one level for each piece beyond the first: three of level 12 make a 14. In the L of
    // three, b3 drops to b1, b4 to b3 and then on to b2, so one piece appears in two falls and b3
    // and b4 are left to refill.
    static const std::vector<StepCase> cases = {
        {"a board without a group", Rows(kRow4, kRow3, kRow2, kRow1), "a1", "", 0, 0, "", "", false},
        {"a pair merges into the tapped cell and its column falls", Rows(kRow4, kRow3, kRow2, "g1 g1 y1 w1"),
         "a1", "b1", 2, 4, "b2>b1 b3>b2 b4>b3", "b4", true},
        {"the other end of the pair", Rows(kRow4, kRow3, kRow2, "g1 g1 y1 w1"), "b1", "a1", 2, 4,
         "a2>a1 a3>a2 a4>a3", "a4", true},
        {"an L of three, depth first; a piece falls twice", Rows(kRow4, kRow3, "w1 g1 w1 y1", "g1 g1 y1 w1"),
         "a1", "b1 b2", 2, 6, "b3>b1 b4>b3 b3>b2", "b3 b4", false},
        {"two level-9 tiles make a level-10 building", Rows(kRow4, kRow3, kRow2, "g9 g9 y1 w1"), "a1", "b1",
         10, 72, "b2>b1 b3>b2 b4>b3", "b4", true},
        {"tiles of one colour join whatever their levels", Rows(kRow4, kRow3, kRow2, "g3 g7 y1 w1"), "b1",
         "a1", 8, 50, "a2>a1 a3>a2 a4>a3", "a4", true},
        {"two level-12 buildings", Rows(kRow4, kRow3, kRow2, "B12 B12 y1 w1"), "a1", "b1", 13, 102,
         "b2>b1 b3>b2 b4>b3", "b4", true},
        {"a level-10 building beside a level-11 one", Rows(kRow4, kRow3, kRow2, "B10 B11 y1 w1"), "a1", "", 0,
         0, "", "", false},
        {"three level-10 buildings join as tiles do", Rows(kRow4, kRow3, kRow2, "B10 B10 B10 w1"), "b1",
         "a1 c1", 12, 92, "a2>a1 a3>a2 a4>a3 c2>c1 c3>c2 c4>c3", "a4 c4", true},
        {"level-24 buildings never merge", Rows(kRow4, kRow3, kRow2, "B24 B24 y1 w1"), "a1", "", 0, 0, "", "",
         false},
        {"two level-23 buildings make a level-24", Rows(kRow4, kRow3, kRow2, "B23 B23 y1 w1"), "a1", "b1", 24,
         212, "b2>b1 b3>b2 b4>b3", "b4", true},
        {"a hero's tile merges with its colour, and a hero is rolled",
         Rows(kRow4, kRow3, kRow2, "gh g1 y1 w1"), "b1", "a1", 2, 4, "a2>a1 a3>a2 a4>a3", "a4", true, 100,
         false, "a4"},
        {"a hero on the board: no roll", Rows("gh y1 w1 y1 ", kRow3, kRow2, "g1 g1 y1 w1"), "a1", "b1", 2, 4,
         "b2>b1 b3>b2 b4>b3", "b4", true, 100},
        {"the hero into the first empty cell", Rows(kRow4, kRow3, "w1 g1 w1 y1", "g1 g1 y1 w1"), "a1",
         "b1 b2", 2, 6, "b3>b1 b4>b3 b3>b2", "b3 b4", false, 100, false, "b3"},
        {"a step played again brought its hero already", Rows(kRow4, kRow3, kRow2, "g1 g1 y1 w1"), "a1", "b1",
         2, 4, "b2>b1 b3>b2 b4>b3", "b4", true, 100, true},
        {"a cross of five, neighbours below, left, right, above",
         Rows(kRow4, "y1 g1 y1 w1", "g1 g1 g1 y1", "y1 g1 y1 w1"), "b2", "b1 a2 c2 b3", 3, 10,
         "a3>a2 a4>a3 b2>b1 b4>b2 c3>c2 c4>c3", "b3 a4 b4 c4", true},
        {"the merged piece falls too", Rows(kRow4, kRow3, "g1 y1 w1 y1", "g1 w1 y1 w1"), "a2", "a1", 2, 4,
         "a2>a1 a3>a2 a4>a3", "a4", true},
        {"three level-12 buildings in a column", Rows(kRow4, "B12 w1 y1 w1", "B12 y1 w1 y1", "B12 w1 y1 w1"),
         "a1", "a2 a3", 14, 112, "a4>a2", "a3 a4", false},
        {"a building of the next level stays out", Rows(kRow4, kRow3, kRow2, "B12 B12 B13 w1"), "a1", "b1",
         13, 102, "b2>b1 b3>b2 b4>b3", "b4", true},
        {"a whole row", Rows(kRow4, kRow3, kRow2, "g1 g1 g1 g1"), "c1", "b1 a1 d1", 3, 8,
         "a2>a1 a3>a2 a4>a3 b2>b1 b3>b2 b4>b3 d2>d1 d3>d2 d4>d3", "a4 b4 d4", true},
        {"the top row: nothing falls", Rows("g5 g5 g5 y1 ", kRow3, kRow2, kRow1), "a4", "b4 c4", 9, 66, "",
         "b4 c4", false},
        {"the tapped hero's tile gives up its hero", Rows(kRow4, kRow3, kRow2, "gh g1 y1 w1"), "a1", "b1", 2,
         4, "b2>b1 b3>b2 b4>b3", "b4", true, 100, false, "b4"},
    };
    return cases;
}

TEST(BoardRulesTest, EveryStepOfTheTable) {
    // Guards the table itself: a table cut short would otherwise pass unnoticed.
    ASSERT_GE(StepCases().size(), 20u);
    for (const StepCase& c : StepCases()) {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop gives each case the same random sequence, so adding or
        // reordering rows does not change the draws of the others.
        engine::Random::InitState(36);
        engine::Random random;
        // A chance of 100 still brings no hero when one remains on the board or when the step is a
        // replay that had its hero already. A hero merged away in this very step does not block
        // the roll, whether its tile was tapped or only joined.
        Rules::HeroRoll roll;
        roll.replayedHero = c.replayedHero;
        // A negative chance leaves the equipped list empty, which differs from a hero equipped
        // with chance 0.
        if (c.heroChance >= 0)
            roll.equipped.push_back({HeroId::Hero01, c.heroChance});
        const Rules::State before = Board(c.board);
        const Rules::StepResult step = Rules::Step(before, CellNamed(c.tap), roll, random);

        EXPECT_EQ(Names(step.group), c.group);
        // The conversion to std::string makes this compare text, where two char pointers would
        // compare addresses.
        EXPECT_EQ(step.merged, std::string(c.group) != "");
        EXPECT_EQ(FallsText(step.falls), c.falls);
        // Judged on the fallen pieces, without counting on the refills. After the bottom-row pair
        // merges, the yellow of b2 lands beside the yellow of c1, so a move is left. After the L
        // of three no neighbours match, and the result is false although b3 and b4 are still to be
        // filled.
        EXPECT_EQ(step.moveLeft, c.moveLeft);
        if (step.merged) {
            EXPECT_EQ(step.piece.level, c.level);
            EXPECT_EQ(step.piece.score, c.score);
            // The merged piece carries no hero, even when the tapped tile was the hero's.
            EXPECT_EQ(step.piece.hero, HeroId::None);
            if (c.level >= 10)
                EXPECT_EQ(step.piece.type, Rules::TypeOfLevel(c.level)) << "a building of its level";
            else
                EXPECT_EQ(step.piece.type, before.cells[CellNamed(c.tap)].type) << "a tile keeps its colour";
        } else {
            EXPECT_EQ(step.board, before);
        }

        const std::string heroAt = c.heroAt;
        EXPECT_EQ(step.refill.hero.has_value(), !heroAt.empty());
        // A copy, because it may be sorted below while the loop at the end needs the refill order
        // as returned.
        std::vector<int> refills = step.refill.cells;
        // The hero takes the first refilled cell, so only the cells after it are sorted. Cases
        // with a hero therefore list the others in cell order, row by row from the bottom, while
        // cases without one are compared exactly as returned.
        if (!heroAt.empty() && !refills.empty()) {
            EXPECT_EQ(NameOf(refills.front()), heroAt);
            const Rules::Piece& hero = step.board.cells[refills.front()];
            EXPECT_EQ(hero.hero, HeroId::Hero01);
            EXPECT_EQ(hero.level, 1);
            EXPECT_LE(hero.type, 3) << "the hero stands on a tile";
            std::sort(refills.begin() + 1, refills.end()); // the others come in a random order
        }
        EXPECT_EQ(Names(refills), c.refills);
        // The refilled cells are the empty ones, and no other cell is.
        for (int cell = 0; cell < Rules::CellCount; ++cell) {
            const bool refilled = std::find(step.refill.cells.begin(), step.refill.cells.end(), cell) !=
                                  step.refill.cells.end();
            // The step leaves refilled cells empty for the caller to fill, except the hero's,
            // which already holds its tile.
            const bool heroCell = step.refill.hero && cell == step.refill.cells.front();
            EXPECT_EQ(step.board.cells[cell].Empty(), refilled && !heroCell) << NameOf(cell);
        }
    }
}

TEST(BoardRulesTest, TheBoardScoreIsTheGroupsPopulationPlusTheLevel24Bonus) {
    struct Case {
        const char* name;
        std::string board;
        uint64_t bonus;
        uint64_t score;
    } cases[] = {
        {"sixteen lone level-1 tiles", Rows(kRow4, kRow3, kRow2, kRow1), 0, 5},
        {"a pair counts as one level-2 group", Rows(kRow4, kRow3, kRow2, "g1 g1 y1 w1"), 0, 5},
        {"a level-24 building and the bonus", Rows(kRow4, kRow3, kRow2, "B24 w1 y1 w1"), 7000000, 14000005},
        {"three level-12 buildings count as the level-14 they make",
         Rows(kRow4, "B12 w1 y1 w1", "B12 y1 w1 y1", "B12 w1 y1 w1"), 0, 72004},
        {"a tile group past level 10 counts as level 10", Rows(kRow4, kRow3, kRow2, "g9 g9 y1 w1"), 0, 5004},
    };
    // The bonus is given apart from the board. In the level-24 case 7000000 of the 14000005 is the
    // bonus, and the groups themselves make up 7000005.
    for (const Case& c : cases)
        EXPECT_EQ(Rules::BoardScore(Board(c.board), c.bonus), c.score) << c.name;
}

TEST(BoardRulesTest, TheGroupsCoverEveryCellOnceAndShowTheirLevelAtTheTopOfTheRightmostColumn) {
    const Rules::State state = Board(Rows(kRow4, "y1 g1 y1 w1", "g1 g1 g1 y1", "y1 g1 y1 w1"));
    const std::vector<Rules::Group> groups = Rules::Groups(state);
    std::vector<int> seen;
    for (const Rules::Group& group : groups)
        seen.insert(seen.end(), group.cells.begin(), group.cells.end());
    // Sorting puts equal cells side by side, which the search for duplicates needs. Sixteen
    // entries without a duplicate mean that each cell belongs to exactly one group, lone pieces
    // included.
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_TRUE(std::adjacent_find(seen.begin(), seen.end()) == seen.end()) << "a cell in two groups";
    // The cross is the only group of five on this board. Its rightmost column holds c2 alone, so
    // the level is shown there and not at b3, its highest cell. Five level-1 tiles score 10, which
    // is level 3.
    const auto cross =
        std::find_if(groups.begin(), groups.end(), [](const Rules::Group& g) { return g.cells.size() == 5; });
    ASSERT_NE(cross, groups.end());
    EXPECT_EQ(NameOf(cross->anchor), "c2");
    EXPECT_EQ(cross->level, 3);
}

TEST(BoardRulesTest, TheGlowLevelOfATapIsTheTileGroupsLevel) {
    struct Case {
        const char* name;
        std::string board;
        const char* tap;
        int level;
    } cases[] = {
        {"no group", Rows(kRow4, kRow3, kRow2, kRow1), "a1", 0},
        {"a pair of level-1 tiles", Rows(kRow4, kRow3, kRow2, "g1 g1 y1 w1"), "a1", 2},
        {"two level-9 tiles would pass 10", Rows(kRow4, kRow3, kRow2, "g9 g9 y1 w1"), "b1", 15},
        {"buildings show no glow", Rows(kRow4, kRow3, kRow2, "B12 B12 y1 w1"), "a1", 0},
    };
    // Unlike the merge, the glow is not held at level 10: two level-9 tiles glow as 15 though they
    // merge into a level-10 building.
    for (const Case& c : cases)
        EXPECT_EQ(Rules::TapLevel(Board(c.board), CellNamed(c.tap)), c.level) << c.name;
}

TEST(BoardRulesTest, TheLevelTableReadsBackEveryLevelsScore) {
    // From level 15 on the table's score column runs one level ahead; a building's score
    // reads back at every level.
    for (int level = 1; level <= Rules::MaxLevel; ++level) {
        // The table's own scores read back to their level only below 15, so from there on just the
        // building score is checked.
        if (level < 15) {
            EXPECT_EQ(Rules::LevelOfScore(Rules::LevelOf(level).score), level) << level;
        }
        EXPECT_EQ(Rules::LevelOfScore(Rules::BuildingScore(level)), level) << level;
    }
    EXPECT_EQ(Rules::LevelOfScore(0), 0);
    // A score beyond the table is held at the top level, whereas asking for a level beyond it
    // throws.
    EXPECT_EQ(Rules::LevelOfScore(UINT32_MAX), Rules::MaxLevel);
    EXPECT_THROW(Rules::LevelOf(25), std::out_of_range);
}

} // namespace
