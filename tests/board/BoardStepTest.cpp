// The step of one tap on the board as the game plays it: the events in their order with
// the input gate, the timing on the stepped clock, the step's report, a merge to level 24
// that settles twice, the score and its parts, the hero roll of a refill, and the refill
// after a destroy.

#include "board/Board.h"

#include "board/GameBoard.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "board/rules/BoardRules.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "heroes/HeroesController.h"
#include "heroes/RepaintAround.h"
#include "heroes/TurnIntoBuild.h"
#include "screens/UICheats.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::P;
using board_testing::Tile;
using Cell = Board::Cell;
using H = HeroId;

// Fixture for the step tests. SetUp loads a game and settles it, so the dealt board has already
// had its step before a test body begins. A body then lays its own pieces with Arrange, listens to
// the board's events, and drives the clock with Step, Advance or Settle. In a picture of rows the
// last row is y = 0, so the bottom left piece is cell (0, 0).
class BoardStepTest : public board_testing::GameBoard {
protected:
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test runs on
    // a board that never loaded or settled.
    void SetUp() override {
        GameBoard::SetUp();
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
    }
    // The board's and the cells' events of a step, each with the state of the input gate.
    void Record(std::vector<std::string>& names) {
        // The lambda holds a reference to the caller's vector and each handler holds a copy of the
        // lambda, so the vector must outlive any event raised while the handlers are attached. A
        // name without the suffix means the gate was closed at that moment: "StepComplete" against
        // "StepComplete (taps)".
        auto note = [&names](const char* name) {
            names.push_back(std::string(name) + (Board::CanTap ? " (taps)" : ""));
        };
        Cell::MatchingStart().Add([note](Cell&, const MatchingEventArgs&) { note("MatchingStart"); });
        board->OnMatching.Add([note](Cell&, const std::vector<Cell*>&) { note("OnMatching"); });
        Board::MatchingComplete().Add([note](const MatchingCompleteEventArgs&) { note("MatchingComplete"); });
        Board::DropCellsOnBoardStarting().Add(
            [note](const DropCellsOnBoardEventArgs&) { note("DropCellsOnBoardStarting"); });
        board->OnPreCheck.Add([note] { note("OnPreCheck"); });
        board->OnConverTiles.Add([note](Cell&, const std::vector<Cell*>&) { note("OnConverTiles"); });
        Board::RepaintCompleted().Add([note](const Index&, const std::string&) { note("RepaintCompleted"); });
        Board::StepComplete().Add([note](const StepEventArgs&) { note("StepComplete"); });
    }
    // An empty cell is refilled from the pool after the columns fall.
    void Empty(std::initializer_list<Index> at) {
        // Cells that are already empty are skipped, so a piece goes back to the pool at most once.
        for (const Index& i : at)
            if (Content* piece = At(i.x, i.y)->GetContent()) {
                // The cell lets go of the piece before the pool gets it; in the other order the
                // cell would for a moment point at a pooled piece.
                At(i.x, i.y)->SetContent(nullptr);
                PoolContent::SetContent(piece);
            }
    }
    // A seed whose first integer draw of 0..99 is roll.
    static uint64_t SeedWithFirstRoll(int roll, uint64_t from = 1) {
        // Tries seeds upwards from the given one and returns the first that fits. The draw limit
        // of 100 is exclusive, so a roll outside 0..99 would never be found and the loop would not
        // end. The search leaves the generator one draw past the seed, so callers seed again
        // before they use the result.
        for (uint64_t seed = from;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 100) == roll)
                return seed;
        }
    }
    // Gives "-" for an empty cell, for a piece without a Build and for a Build without a hero
    // name. Tests join several results, so "--" reads as two cells without a hero.
    std::string HeroAt(int x, int y) {
        Content* piece = PieceAt(x, y);
        std::optional<HeroId> id = piece && piece->Build ? piece->Build->HeroName() : std::nullopt;
        return id ? ToString(*id) : "-";
    }
};

// Tile takes the type first and the level second, and Show prints them in that order: y1 is "2.1"
// and becomes "2.2" after a merge.
const P g1 = Tile(1, 1), y1 = Tile(2, 1), w1 = Tile(3, 1);
// One group on the board: the two level-1 yellow tiles at (0, 0) and (1, 0).
const std::vector<std::vector<P>> OnePair{
    {g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, w1, g1, w1}, {y1, y1, w1, g1}};

// The green tile at (3, 0) has white neighbours, and the white tile at (1, 1) has green ones and a
// yellow one below, so neither tap finds a group. The clock is advanced before the checks so that
// a late event or movement would also be caught.
TEST_F(BoardStepTest, ATapWithoutALikeNeighbourDoesNothingAndTapsStayAllowed) {
    Arrange(OnePair);
    std::vector<std::string> events;
    Record(events);
    // Taken after Arrange, so the comparison covers only what the two taps did.
    const std::string before = Picture();
    At(3, 0)->OnClick();
    At(1, 1)->OnClick();
    Advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Board::CanTap);
    EXPECT_EQ(Picture(), before);
}

TEST_F(BoardStepTest, OneMergeRaisesItsEventsInOrderWithTapsBlockedUntilTheCheckHasEnded) {
    Arrange(OnePair);
    std::vector<std::string> events;
    Record(events);
    std::vector<StepEventArgs> steps;
    // A second handler on the same event keeps a copy of the arguments, since Record notes only
    // names.
    Board::StepComplete().Add([&](const StepEventArgs& e) { steps.push_back(e); });
    At(0, 0)->OnClick();
    // The gate closes inside the click itself, before the clock has moved at all.
    EXPECT_FALSE(Board::CanTap);
    ASSERT_TRUE(Settle());
    // None of the expected names carries " (taps)", so this one comparison checks both the order
    // and the closed gate at each of the six events.
    EXPECT_EQ(events, (std::vector<std::string>{"MatchingStart", "OnMatching", "MatchingComplete",
                                                "DropCellsOnBoardStarting", "OnPreCheck", "StepComplete"}))
        << "taps stay blocked from the tap to the end of the check";
    EXPECT_TRUE(Board::CanTap);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FALSE(steps[0].FirstStep) << "only the game's first settled step is its first";
    EXPECT_FALSE(steps[0].FromUndo);
    // One entry for each cell of the 4 by 4 board, not one for each matched piece.
    EXPECT_EQ(steps[0].LevelsMatched.size(), 16u);
    EXPECT_EQ(steps[0].Scores, Board::LastScores);
    EXPECT_EQ(Show(0, 0), "2.2") << "the tapped piece went up a level";
    for (Cell* cell : board->cells)
        EXPECT_NE(cell->GetContent(), nullptr) << cell->index.ToString() << ": refilled";
}

// Follows the phase through a merge, a hold from outside and a shuffle, returning to Idle between
// them. CanTap alone would not tell these causes apart, as it is false during the hold as well as
// during a step.
TEST_F(BoardStepTest, TheBoardsPhaseSaysWhatHoldsTheTapsAndOtherCodeOnlyHoldsOrReleasesThem) {
    Arrange(OnePair);
    EXPECT_EQ(Board::Phase(), BoardPhase::Idle);
    At(0, 0)->OnClick();
    EXPECT_EQ(Board::Phase(), BoardPhase::Stepping);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Board::Phase(), BoardPhase::Idle);

    // A menu over the board holds the taps: a tap on a pair does nothing until the release.
    const std::string before = Picture();
    Board::HoldTaps();
    EXPECT_EQ(Board::Phase(), BoardPhase::Held);
    EXPECT_FALSE(Board::CanTap);
    // The refill after the merge is random, so the place of a pair is not known here; clicking the
    // whole board hits one wherever it lies.
    for (Cell* cell : board->cells)
        cell->OnClick();
    Advance(1);
    EXPECT_EQ(Picture(), before) << "held taps merge nothing";
    Board::ReleaseTaps();
    EXPECT_TRUE(Board::CanTap);

    board->Shuffle();
    EXPECT_EQ(Board::Phase(), BoardPhase::Shuffling);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Board::Phase(), BoardPhase::Idle);
}

// The same merge is timed at two frame lengths, with one frame as the tolerance. That shows the
// durations belong to the clock and not to the number of frames: 0.2 + 0.1 + 0.15 + 0.1 = 0.55 s
// until the level-up, then 0.2 s for the fall.
TEST_F(BoardStepTest, TheLevelUpEndsFiftyFiveHundredthsAfterTheTapAndTheStepWhenTheLastRefillLands) {
    for (float dt : {1.0f / 60, 1.0f / 240}) {
        Arrange(OnePair);
        // Minus one means "not yet raised"; the frame loop below also uses it to see when to stop.
        float levelUpAt = -1, stepAt = -1;
        int level = 0;
        // Starts as true, so the test also fails if the step never comes and the handler never
        // runs.
        bool flyingAtStep = true;
        Board::MatchingComplete().Add([&](const MatchingCompleteEventArgs& e) {
            levelUpAt = engine::Time::time();
            level = e.Level;
        });
        auto stepHandler = Board::StepComplete().Add([&](const StepEventArgs&) {
            stepAt = engine::Time::time();
            flyingAtStep = false;
            for (Cell* cell : board->cells) {
                // The content is used without a null check, which relies on the board being full
                // when the step is raised. A piece counts as flying when its x and y offsets
                // together exceed 0.001.
                engine::Vector3 a = cell->GetContent()->transform()->position(), b = cell->Position();
                flyingAtStep = flyingAtStep || std::abs(a.x - b.x) + std::abs(a.y - b.y) > 1e-3f;
            }
        });
        const float tapAt = engine::Time::time();
        At(1, 0)->OnClick();
        // Runs frame by frame for at most two seconds of game time, which is about 120 frames at
        // 1/60 and 480 at 1/240, and stops at the frame that raises the step.
        for (int i = 0; i < 2 / dt && stepAt < 0; ++i)
            Step(1, dt);
        EXPECT_EQ(level, 2) << "two level-1 tiles make level 2";
        // The stepped clock carries each tween's overshoot into the next of the chain.
        EXPECT_NEAR(levelUpAt - tapAt, 0.55f, dt)
            << "flight 0.2 s, bounce down 0.1, up 0.15, back 0.1 (dt " << dt << ")";
        EXPECT_NEAR(stepAt - levelUpAt, 0.2f, dt) << "the refill falls for 0.2 s (dt " << dt << ")";
        EXPECT_FALSE(flyingAtStep) << "the step comes when the last refilled piece has landed in its cell";
        // The handlers write to variables of this pass of the loop, so they have to go before the
        // pass ends; the Settle that follows and the next Arrange could otherwise call them with
        // dead references.
        Board::MatchingComplete().Clear();
        Board::StepComplete().Remove(stepHandler);
        ASSERT_TRUE(Settle());
    }
}

// Two level-23 buildings merge into a level 24 at the tapped cell and the first step settles.
// Closing the second popup, the monolog, starts the clearing, which empties that cell, adds the
// bonus and refills the board for a second step. The order of the two CloseLast calls therefore
// matters.
TEST_F(BoardStepTest, AMergeToLevel24SettlesTwiceTheSecondTimeWithTheSevenMillionBonus) {
    AddMonolog();
    const P b23 = Building(23);
    Arrange({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {b23, b23, w1, g1}});
    std::vector<StepEventArgs> steps;
    Board::StepComplete().Add([&](const StepEventArgs& e) { steps.push_back(e); });
    // The bonus is a static of Board, so the test compares against its value before the merge
    // instead of assuming a number.
    const uint64_t bonusBefore = Board::Building24LevelScore;
    At(1, 0)->OnClick();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(steps.size(), 1u) << "the merge's own refill";
    EXPECT_EQ(board->GetCell24Level(), At(1, 0));
    EXPECT_EQ(steps[0].MaxLevel, 24);
    EXPECT_EQ(PopupManager::Opened(), PopupID::HighLevelOpened) << "a new high level is shown first";
    PopupManager::CloseLast();
    ASSERT_EQ(PopupManager::Opened(), PopupID::Monolog) << "then the reward monolog";
    EXPECT_TRUE(Board::CanTap) << "the board plays on until the monolog closes";
    PopupManager::CloseLast();
    // Closing the monolog shuts the gate at once, before a frame is stepped, because the clearing
    // has begun.
    EXPECT_FALSE(Board::CanTap);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(steps.size(), 2u) << "the clearing's refill settles once more";
    EXPECT_EQ(Board::Building24LevelScore, bonusBefore + 7000000u);
    // The two scores differ by the level-24 bonus, the heroes' share and the cheat score. With no
    // hero equipped, no cheat and a bonus of zero at the start, exactly 7000000 is left.
    EXPECT_EQ(steps[1].Scores - steps[1].ScoresWhithoutHeroes, 7000000u)
        << "the step's score has the bonus, its population alone has not";
    EXPECT_EQ(board->GetCell24Level(), nullptr) << "the building has left the board";
    for (const StepEventArgs& step : steps)
        EXPECT_EQ(step.LevelsMatched.size(), 16u);

    bool reported = false;
    // The name is tested first on purpose: std::get throws when the variant holds another type,
    // and other reports may carry something else as their first parameter.
    for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
        if (report.name == "gmpage_bilding_created" && std::get<int32_t>(report.params[0].second) == 24)
            reported = true;
    EXPECT_TRUE(reported) << "the high building is reported to analytics";
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Analytics: gmpage_bilding_created level = 24"));
}

// No two neighbours are alike on this board, so Arrange's own step finds nothing to match. The
// test reads that step's report and then checks that the game offers its end.
TEST_F(BoardStepTest, ABoardOfLonePiecesMatchesNothingAndOffersTheNoMovesDialog) {
    std::vector<StepEventArgs> steps;
    Board::StepComplete().Add([&](const StepEventArgs& e) { steps.push_back(e); });
    // Starts as true, so only a handler that really ran while the gate was closed can turn it
    // false.
    bool tapsAtStep = true;
    Board::StepComplete().Add([&](const StepEventArgs&) { tapsAtStep = Board::CanTap; });
    // The hold closes the gate before Arrange raises its step. By the end of the test the gate is
    // open again without a call to ReleaseTaps, so the settled step lifts the hold.
    Board::HoldTaps();
    Arrange({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {y1, g1, y1, Building(12)}});
    ASSERT_EQ(steps.size(), 1u);
    // Sixteen zeros, one for each cell: the list keeps its full length even when nothing can
    // merge.
    EXPECT_EQ(steps[0].LevelsMatched, std::vector<int>(16, 0));
    EXPECT_FALSE(tapsAtStep) << "the step is reported before taps are allowed";
    EXPECT_EQ(steps[0].Levels, (std::vector<int>{1, 12})) << "each level once, in board order";
    // Fifteen level-1 tiles and one level-12 building fill the sixteen cells.
    EXPECT_EQ(steps[0].CountLevels.at(1), 15);
    EXPECT_TRUE(board->CheckGameOver());
    EXPECT_TRUE(Board::IsNothingMatching);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::GameOverDialog);
    EXPECT_TRUE(Board::CanTap);
}

TEST_F(BoardStepTest,
       BeforeTheTutorialsGiftAStuckBoardShufflesItselfWithTapsBlockedInsteadOfTheNoMovesDialog) {
    std::vector<StepEventArgs> steps;
    Board::StepComplete().Add([&](const StepEventArgs& e) { steps.push_back(e); });
    int shuffles = 0;
    board->OnShuffleStarted.Add([&] { ++shuffles; });
    // Fill is used here because Arrange would raise a step of its own. The gift flag has to be
    // cleared before the check runs, and the single step counted below is the one from
    // CheckHeroConverToBuild.
    board_testing::Fill(
        *board, {{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {y1, g1, y1, Building(12)}}, false);
    Marvolt::Brickmoor::Tutorials::Tutorial::SetIsGiftGiven(false);
    board->CheckHeroConverToBuild(false);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(shuffles, 1) << "the stuck board shuffles at once";
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "no no-moves dialog before the gift";
    EXPECT_FALSE(Board::CanTap) << "taps stay blocked while the shuffle plays";
    // Bounded at 600 frames, so a shuffle that never ends fails the next expectation instead of
    // hanging the run.
    for (int i = 0; i < 600 && !Board::CanTap; ++i)
        Step();
    EXPECT_TRUE(Board::CanTap) << "the shuffle settles the board";
    // At least two and not exactly two: a shuffle may leave the board stuck again, which brings
    // another shuffle and another step. The count of shuffles is therefore checked only when the
    // board can merge.
    EXPECT_GE(steps.size(), 2u) << "the shuffled board is reported as a step";
    if (!Board::IsNothingMatching) {
        EXPECT_EQ(shuffles, 1) << "a board that can merge again is not shuffled twice";
    }
}

// Builds the expected score in the order that matters: the population loses its fraction, the
// bonus is added, the hero takes 2 % of that sum, and the cheat score comes last. For a round
// 7000000 the share is 140000, and the cheats then add 5000 - 1200 = 3800 with no share taken on
// them.
TEST_F(BoardStepTest, TheScoreIsThePopulationWithTheLevel24BonusTheHeroesSharesAndTheCheatScore) {
    struct Case {
        const char* name;
        uint64_t bonus;
        uint64_t cheatsAdded, cheatsRemoved;
        bool scoreHero; // Hero04's share: 2 %
    };
    const Case cases[] = {
        {"the population alone, its fraction dropped", 0, 0, 0, false},
        {"with the level-24 bonus", 7000000, 0, 0, false},
        {"with the hero's share of both", 7000000, 0, 0, true},
        {"with the cheat score, after the heroes", 7000000, 5000, 1200, true},
    };
    for (const Case& c : cases) {
        // Heroes, bonus and cheats are set before Arrange, because Arrange's step is what computes
        // the reported score. Clearing first keeps a hero of the case before out of this one.
        HeroesController::Instance().ClearHeroEquiped();
        if (c.scoreHero)
            HeroesController::Instance().EquipHero(H::Hero04);
        Board::Building24LevelScore = c.bonus;
        UICheats::ScoreAdd().SafeInvoke(c.cheatsAdded);
        UICheats::ScoreRemove().SafeInvoke(c.cheatsRemoved);
        StepEventArgs last;
        auto handler = Board::StepComplete().Add([&](const StepEventArgs& e) { last = e; });
        Arrange({{g1, y1, Tile(1, 5), y1},
                 {y1, g1, y1, g1},
                 {g1, g1, Building(12), y1},
                 {Tile(3, 9), y1, g1, y1}});
        Board::StepComplete().Remove(handler);
        const double population = board->Containers.Score();
        // Without a fraction the test could not tell a truncated population from a whole one, so
        // the arranged pieces must give a fractional sum.
        ASSERT_NE(population, std::floor(population))
            << c.name << ": a board whose population has a fraction";
        uint64_t expected = static_cast<uint64_t>(population) + c.bonus;
        // The share is worked out in float and then truncated. Both affect the last digit, so a
        // change to double here could move the expected score by one.
        if (c.scoreHero)
            expected += static_cast<uint64_t>(0.02f * static_cast<float>(expected));
        expected += c.cheatsAdded - c.cheatsRemoved;
        EXPECT_EQ(last.Scores, expected) << c.name;
        EXPECT_EQ(Board::LastScores, expected) << c.name;
        EXPECT_EQ(last.ScoresWhithoutHeroes, static_cast<uint64_t>(population)) << c.name;
        EXPECT_EQ(board->Score(), expected) << c.name << ": every read gives the same";
        // Takes the net cheat score back, 3800 in the last case and 0 in the others, so the cheats
        // do not add up over the cases.
        UICheats::ScoreRemove().SafeInvoke(c.cheatsAdded - c.cheatsRemoved);
    }
}

// The handler is attached after SetUp has settled the dealt board, so the first game's own first
// step is not in the list. The second half starts a new game with the handler in place and sees
// it.
TEST_F(BoardStepTest, OnlyTheFirstSettledStepOfAGameIsItsFirst) {
    std::vector<bool> first;
    Board::StepComplete().Add([&](const StepEventArgs& e) { first.push_back(e.FirstStep); });
    Arrange(OnePair);
    At(0, 0)->OnClick();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(first, (std::vector<bool>{false, false})) << "the game's first step was its dealt board";
    // The old pieces go back to the pool before the new game deals its board.
    for (Cell* cell : board->cells)
        if (Content* piece = cell->GetContent()) {
            cell->SetContent(nullptr);
            PoolContent::SetContent(piece);
        }
    // Drops the two steps of the first game, so the list below holds only the new game's deal and
    // the Arrange after it.
    first.clear();
    board->StartNewGame();
    ASSERT_TRUE(Settle());
    Arrange(OnePair);
    EXPECT_EQ(first, (std::vector<bool>{true, false})) << "a new game's dealt board is its first step";
}

// One draw of 0..99 decides who may come: a hero is a candidate when his chance is at least the
// roll. With chances of 99 and 10, a roll of 5 admits both, 50 only Hero01, and 99 still Hero01,
// as the comparison includes equality.
TEST_F(BoardStepTest,
       TheHeroRollMakesCandidatesOfTheHeroesWhoseChanceReachesItAndPlacesOneInTheFirstEmptyCell) {
    auto& heroes = HeroesController::Instance();
    heroes.GetHero(H::Hero01)->GetSkills<TurnIntoBuild>().front()->spawnProbability = 99;
    heroes.GetHero(H::Hero13)->GetSkills<TurnIntoBuild>().front()->spawnProbability = 10;
    heroes.EquipHero(H::Hero01);
    heroes.EquipHero(H::Hero13);
    ASSERT_EQ(heroes.GetHero(H::Hero13)->SpawnProbability(), 10);
    uint64_t seed = 0;
    // Seeds the generator at the moment a drop starts, so the hero roll is the first draw after
    // it. The handler reads the variable at each drop, so a seed must be stored before SwipeCells
    // is called.
    Board::DropCellsOnBoardStarting().Add(
        [&](const DropCellsOnBoardEventArgs&) { engine::Random::InitState(seed); });
    const std::vector<std::vector<P>> plain{
        {g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {y1, g1, y1, g1}};
    // Three holes; after the fall the empty cells are (1, 3), (2, 3), (3, 3).
    auto roll = [&](int value, uint64_t from = 1) {
        seed = SeedWithFirstRoll(value, from);
        // The piece at (2, 3) falls into (2, 2), which leaves (2, 3) empty. The holes are not made
        // in board order: (3, 3) is emptied first, yet the hero must land in (1, 3).
        Empty({Index(3, 3), Index(1, 3), Index(2, 2)});
        board->SwipeCells();
    };

    struct Case {
        const char* name;
        int roll;
        std::set<std::string> heroes; // who may come
    };
    const Case cases[] = {
        {"a roll of 50: only the hero of chance 99", 50, {"Hero01"}},
        {"a roll of 99: still that hero", 99, {"Hero01"}},
        {"a roll of 5: both, each as likely", 5, {"Hero01", "Hero13"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        uint64_t from = 1;
        // For the roll of 5 one drop shows only one of the two candidates, so 24 different seeds
        // with the same first draw are tried. The search is repeatable, so the outcome does not
        // vary between runs.
        for (int i = 0; i < 24; ++i) {
            Arrange(plain);
            roll(c.roll, from);
            // Starts the next search after the seed just used; otherwise the same seed would be
            // found 24 times.
            from = seed + 1;
            // Checked right after the swipe and before Settle, because this hero turns into a
            // building during his step and would no longer be found.
            EXPECT_NE(HeroAt(1, 3), "-")
                << c.name << ": the hero lands in the first empty cell in board order";
            EXPECT_EQ(HeroAt(2, 3) + HeroAt(3, 3), "--") << c.name << ": one hero";
            seen.insert(HeroAt(1, 3));
            ASSERT_TRUE(Settle()) << c.name;
            PopupManager::CloseLast();
        }
        EXPECT_EQ(seen, c.heroes) << c.name;
    }

    // A painting hero stays a hero piece after its step (a builder becomes a building).
    heroes.ClearHeroEquiped();
    heroes.GetHero(H::Hero03)->GetSkills<RepaintAround>().front()->spawnProbability = 99;
    heroes.EquipHero(H::Hero03);
    Arrange(plain);
    roll(50);
    ASSERT_EQ(HeroAt(1, 3), "Hero03");
    ASSERT_TRUE(Settle());
    PopupManager::CloseLast();
    ASSERT_TRUE(board->HeroOnBoard());
    // A roll of 5 is well under the chance of 99, so a second hero would come if the drop rolled
    // at all. The roll helper cannot be used here, as it empties (1, 3), where the hero landed;
    // these holes are in other columns.
    seed = SeedWithFirstRoll(5);
    Empty({Index(3, 3), Index(2, 2)});
    board->SwipeCells();
    int onBoard = 0;
    for (Cell* cell : board->cells)
        onBoard += cell->GetContent() && cell->GetContent()->Build->IsHero();
    EXPECT_EQ(onBoard, 1) << "no second roll while a hero stands on the board";
    ASSERT_TRUE(Settle());

    heroes.ClearHeroEquiped();
    heroes.EquipHero(H::Hero13);
    Arrange(plain);
    // Only Hero13 is equipped, with a chance of 10, so a roll of 50 leaves no candidate and three
    // plain tiles come.
    roll(50);
    EXPECT_EQ(HeroAt(1, 3) + HeroAt(2, 3) + HeroAt(3, 3), "---") << "a roll above every chance brings nobody";
}

// The scene plays the rule's drop: the columns fall as Rules::Drop has them and the refill
// brings Rules::RollRefill's hero into the first cell of its order, from the same draws.
TEST_F(BoardStepTest, TheDropPlaysTheRulesFallsAndRefillWithItsHeroRoll) {
    namespace Rules = Marvolt::Brickmoor::Rules;
    // Runs the rule and the scene side by side from the same holes and the same seed, then
    // compares them cell by cell. Chances of 70 and 40 split the rolls into both heroes, Hero01
    // alone, and nobody.
    auto& heroes = HeroesController::Instance();
    heroes.GetHero(H::Hero01)->GetSkills<TurnIntoBuild>().front()->spawnProbability = 70;
    heroes.GetHero(H::Hero13)->GetSkills<TurnIntoBuild>().front()->spawnProbability = 40;
    heroes.EquipHero(H::Hero01);
    heroes.EquipHero(H::Hero13);
    uint64_t seed = 0;
    Board::DropCellsOnBoardStarting().Add(
        [&](const DropCellsOnBoardEventArgs&) { engine::Random::InitState(seed); });
    const std::vector<std::vector<P>> plain{
        {g1, y1, g1, w1}, {y1, Building(12), w1, g1}, {g1, y1, g1, w1}, {w1, g1, Building(14), y1}};
    struct Case {
        const char* name;
        std::vector<Index> holes;
    };
    const std::vector<Case> cases{
        {"one hole at the bottom", {Index(0, 0)}},
        {"a column's two holes under a building", {Index(1, 0), Index(1, 1)}},
        {"holes in three columns", {Index(2, 0), Index(3, 1), Index(0, 3)}},
        {"a whole column", {Index(3, 0), Index(3, 1), Index(3, 2), Index(3, 3)}},
    };
    std::set<std::string> heroesSeen;
    int heroless = 0;
    // Seeds of first draws under both chances, between them and above them.
    const std::vector<uint64_t> seeds{SeedWithFirstRoll(12), SeedWithFirstRoll(55), SeedWithFirstRoll(85), 29,
                                      40};
    for (const Case& c : cases)
        for (uint64_t s : seeds) {
            Arrange(plain);
            // Empty takes a braced list, which cannot be made from a vector, so the holes are made
            // one by one.
            for (const Index& hole : c.holes)
                Empty({hole});
            // The state is copied with the holes in place but before the scene's drop; Drop then
            // changes that copy and leaves the board alone.
            Rules::State expected = Board::RuleState();
            Rules::Drop(expected);
            Rules::HeroRoll roll;
            roll.equipped = heroes.SpawnChances();
            roll.maxType = PoolContent::MaxType;
            // The rule draws first from this seed. The handler seeds again with the same value
            // when the scene's drop starts, so both see the same sequence.
            engine::Random::InitState(s);
            engine::Random random;
            const Rules::Refill refill = Rules::RollRefill(expected, roll, random);
            ASSERT_EQ(refill.cells.size(), c.holes.size()) << c.name;
            seed = s;
            board->SwipeCells();
            // Read before Settle, so the refill is compared before a hero's own step can change
            // the board.
            const Rules::State after = Board::RuleState();
            for (int place = 0; place < Rules::CellCount; ++place) {
                const Rules::Piece& got = after.cells[static_cast<size_t>(place)];
                const bool dealt =
                    std::find(refill.cells.begin(), refill.cells.end(), place) != refill.cells.end();
                // Three kinds of cell are told apart: the first refilled one when a hero was
                // rolled, the other refilled ones, and those filled by the fall. A dealt tile is
                // checked only for being there and not being a hero, while a fallen piece must
                // match the rule exactly.
                if (refill.hero && place == refill.cells.front()) {
                    EXPECT_EQ(got.hero, *refill.hero) << c.name << " seed " << s;
                    EXPECT_EQ(got.type, refill.heroPiece.type) << c.name << " seed " << s;
                } else if (dealt) {
                    EXPECT_FALSE(got.Empty())
                        << c.name << " seed " << s << ": a tile is dealt into " << place;
                    EXPECT_EQ(got.hero, H::None) << c.name << " seed " << s;
                } else {
                    EXPECT_EQ(got, expected.cells[static_cast<size_t>(place)])
                        << c.name << " seed " << s << ": the fall into " << place;
                }
            }
            if (refill.hero)
                heroesSeen.insert(ToString(*refill.hero));
            else
                ++heroless;
            ASSERT_TRUE(Settle()) << c.name;
            PopupManager::CloseLast();
        }
    EXPECT_EQ(heroesSeen, (std::set<std::string>{"Hero01", "Hero13"})) << "both heroes are rolled";
    EXPECT_GT(heroless, 0) << "and some drops bring nobody";
}

// The building at (3, 0) is destroyed through its dialog. The cell is empty at once, then the
// yellow tile above falls into it and the pool fills the top of the column, all within one step.
TEST_F(BoardStepTest, ADestroyedPieceIsRefilledAndTheStepSettles) {
    Arrange({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {y1, y1, g1, Building(14)}});
    int steps = 0;
    Board::StepComplete().Add([&](const StepEventArgs&) { ++steps; });
    Cell* target = At(3, 0);
    Store::Instance().BuyDestroy(1, "test"); // past the tutorials the destroy is paid
    // Opens the gate first, so that the closed gate checked below can only come from the dialog.
    Board::ReleaseTaps();
    target->DestroyDialog_Open();
    EXPECT_FALSE(Board::CanTap) << "taps wait while the confirmation is open";
    target->DestroyDialog_ClickPositive();
    EXPECT_EQ(target->GetContent(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(steps, 1);
    EXPECT_NE(target->GetContent(), nullptr) << "the column fell and the pool refilled it";
    EXPECT_NE(Show(3, 0), "5.14") << "the building is gone";
}

TEST_F(BoardStepTest, TheLevelProgressIsReportedOnceForEachNewBestLevelOfAGame) {
    auto& analytics = Services::AnalyticsCollector::Instance();
    // Keeps only the reports marked as attribution and reads their first parameter as text, in the
    // order they were sent.
    auto attributions = [&] {
        std::vector<std::string> levels;
        for (const auto& report : analytics.Sent())
            if (report.attribution)
                levels.push_back(std::get<std::string>(report.params[0].second));
        return levels;
    };
    Arrange({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {Tile(1, 4), Tile(1, 4), g1, w1}});
    analytics.ProgressLevelUp(4);
    EXPECT_TRUE(attributions().empty()) << "the game's first level-up only takes the board's best (4)";
    // Level 5 beats the best of 4 and is reported; the second 5 and the 3 do not beat the best and
    // are left out; 7 is reported again.
    analytics.ProgressLevelUp(5);
    analytics.ProgressLevelUp(5);
    analytics.ProgressLevelUp(3);
    analytics.ProgressLevelUp(7);
    EXPECT_EQ(attributions(), (std::vector<std::string>{"5", "7"}));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Attribution: n6jx1v Level = 7"));
}

} // namespace
