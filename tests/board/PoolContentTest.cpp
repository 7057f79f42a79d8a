// The content pool on the live board: making the 16 pieces, refills that replay an undone
// step's pieces, the un-merge return, new and restored boards, and the spawn caps following
// the move counter, the league and the first game start.

#include "board/PoolContent.h"

#include "board/LiveBoard.h"
#include "board/Progress.h"
#include "board/ProgressTesting.h"
#include "board/SessionController.h"
#include "engine/Transform.h"
#include "tournament/LeaderboardData.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Cell;
using board_testing::DataOf;
using board_testing::P;
using board_testing::Tile;
using Brickmoor::Progress;
using engine::LogLevel;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Compares each axis with a small tolerance, since positions reached by movement over several
// frames need not match to the last bit.
bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// A live board with the player's progress loaded on top, so that tests can read what the pool
// records for a step. The base set-up runs first because it builds the board and its pieces.
class PoolContentTest : public board_testing::LiveBoard {
protected:
    void SetUp() override {
        LiveBoard::SetUp();
        ASSERT_TRUE(board_testing::LoadProgress([this] { Step(); }));
    }
    // "type/score" of every top-row piece.
    std::string TopRow() {
        // Uses the score rather than the level, left to right, with a dash for an empty cell.
        std::string out;
        for (int x = 0; x < 4; ++x)
            out += PieceAt(x, 3) ? std::to_string(PieceAt(x, 3)->Type()) + "/" +
                                       std::to_string(PieceAt(x, 3)->Score()) + " "
                                 : "- ";
        return out;
    }
    // This method has the same name as the class Board. Board::GameStart() in the tests still
    // finds the class, because lookup before :: skips functions, but a plain use of Board as a
    // type in this fixture would find the method.
    std::string Board() {
        std::string out;
        for (int y = 3; y >= 0; --y)
            for (int x = 0; x < 4; ++x)
                out += Show(x, y) + " ";
        return out;
    }
    // Empties the cells and puts their pieces back in the pool. There are as many pieces as cells,
    // so a full board leaves nothing to deal from.
    void TakeAllOff() {
        for (Cell* cell : board->cells)
            if (Content* piece = cell->GetContent()) {
                cell->SetContent(nullptr);
                PoolContent::SetContent(piece);
            }
    }
};

TEST_F(PoolContentTest, AStepPlayedAgainAfterAnUndoRefillsTheSamePiecesIntoTheSameCells) {
    // Every colour and eight levels may be dealt, so a new draw would differ.
    PoolContent::MaxType = 3;
    // The level cap is exclusive: 9 allows levels 1 to 8.
    PoolContent::MaxLevel = 9;
    const P g = Tile(1, 3), y = Tile(2, 1), w = Tile(3, 1);
    Fill({{y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {g, g, g, w}});
    const std::string before = Board();
    // The three green tiles merge into the tapped cell (1, 0). Columns 0 and 2 thereby lose one
    // piece each, and each gets one new piece at the top.
    At(1, 0)->OnClick();
    Advance(2);
    const std::string refill = TopRow();
    const std::string after = Board();
    ASSERT_EQ(Progress::Instance().Info().stepLaunch, 1);

    // Undo takes back the move but keeps the record of what was dealt after it, which the next
    // play of the step draws on.
    ASSERT_TRUE(Progress::Instance().GetUndo());
    Advance(1); // the merge is played back
    EXPECT_EQ(Board(), before) << "the board of the step before";
    ASSERT_EQ(Progress::Instance().GetPool().size(), 2u) << "the undone step's refill of columns 0 and 2";

    At(1, 0)->OnClick();
    Advance(2);
    EXPECT_EQ(TopRow(), refill);
    EXPECT_EQ(Board(), after);
    // The count is 1 again because undo also took the step back; otherwise it would read 2.
    EXPECT_EQ(Progress::Instance().Info().stepLaunch, 1);
}

TEST_F(PoolContentTest, ARefillRecordsWhatItDealtWhenTheStepHasNothingStored) {
    TakeAllOff();
    // Nothing is stored for this step, so the data passed in is what gets dealt and recorded, in
    // the order of the calls.
    PoolContent::Instance()->GetContent(At(2, 3), DataOf(Tile(2, 4)));
    PoolContent::Instance()->GetContent(At(3, 3), DataOf(Tile(1, 2)));
    const ContentMap& pool = Progress::Instance().GetPool();
    ASSERT_EQ(pool.size(), 2u);
    // Entries hold pointers to the index and the data, so they are dereferenced to compare values
    // instead of addresses.
    EXPECT_EQ(*pool.entries()[0].first, Index(2, 3));
    EXPECT_EQ(*pool.entries()[0].second, DataOf(Tile(2, 4)));
    // Must be read before time advances, while the piece has not yet begun to fall.
    EXPECT_TRUE(Near(PieceAt(2, 3)->transform()->position(), PoolContent::GetSnapingPosition(Index(2, 3))))
        << "the piece starts above its cell at the pool's height";
    Advance(0.3f);
    EXPECT_TRUE(Near(PieceAt(2, 3)->transform()->position(), At(2, 3)->Position())) << "and falls in";
}

TEST_F(PoolContentTest, AnEmptyPoolDealsNothingAndSaysSo) {
    Fill({{Tile(1, 1), Tile(2, 1), Tile(1, 1), Tile(2, 1)},
          {Tile(2, 1), Tile(1, 1), Tile(2, 1), Tile(1, 1)},
          {Tile(1, 1), Tile(2, 1), Tile(1, 1), Tile(2, 1)},
          {Tile(2, 1), Tile(1, 1), Tile(2, 1), __}});
    // Fifteen pieces lie on the board and this takes the sixteenth, leaving the pool at zero with
    // one cell still free.
    Content* last = PoolContent::TakeContent();
    ASSERT_TRUE(last);
    ASSERT_EQ(PoolContent::Count(), 0);
    // Cleared so that the count below covers just the two calls that follow, one for each form of
    // GetContent.
    logs->Clear();
    PoolContent::Instance()->GetContent(At(3, 0), DataOf(Tile(1, 1)));
    PoolContent::GetContent(At(2, 0), At(3, 0), DataOf(Tile(1, 1)));
    EXPECT_EQ(PieceAt(3, 0), nullptr) << "the cell stays empty";
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Pool content is empty"), 2);
    EXPECT_TRUE(Progress::Instance().GetPool().empty()) << "nothing is recorded";
    // The piece taken by hand sits in no cell, so it has to be returned by hand.
    PoolContent::SetContent(last);
}

TEST_F(PoolContentTest, AnUnmergedPieceFliesBackOutOfTheTappedCellAndIsNotRecorded) {
    TakeAllOff();
    // The first cell is where the flight starts and the second is the one that receives the piece.
    // The target owns the piece at once, while its position still is that of the source.
    PoolContent::GetContent(At(1, 1), At(1, 2), DataOf(Tile(3, 2)));
    Content* piece = PieceAt(1, 2);
    ASSERT_TRUE(piece);
    EXPECT_EQ(Show(1, 2), "3.2");
    EXPECT_TRUE(Near(piece->transform()->position(), At(1, 1)->Position()));
    EXPECT_FALSE(piece->Build->Visible()) << "only the tile is seen flying";
    Advance(0.3f);
    EXPECT_TRUE(Near(piece->transform()->position(), At(1, 2)->Position()));
    EXPECT_TRUE(piece->Build->Visible());
    // Un-merging brings back earlier pieces and deals no new ones, so a replay of the step must
    // not find them in the record.
    EXPECT_TRUE(Progress::Instance().GetPool().empty());
}

TEST_F(PoolContentTest, ANewBoardIsSixteenLevelOneTilesOfTheFirstTwoColoursRecordedAsDealt) {
    TakeAllOff();
    int completes = 0;
    // Pieces are assigned to their cells during the call itself; the callback follows once, after
    // the drop has finished.
    PoolContent::FillBoard(board->cells, [&] { ++completes; });
    std::set<int> types;
    for (Cell* cell : board->cells) {
        ASSERT_TRUE(cell->GetContent()) << cell->index.ToString();
        types.insert(cell->GetContent()->Type());
        EXPECT_EQ(cell->GetContent()->Build->LevelValue, 1) << cell->index.ToString();
    }
    EXPECT_TRUE(types.count(1) && types.count(2) && !types.count(3)) << "green and yellow only";
    EXPECT_EQ(Progress::Instance().GetPool().size(), 16u);
    EXPECT_EQ(completes, 0) << "the pieces are still dropping";
    Advance(0.3f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(PoolContent::Count(), 0);
}

TEST_F(PoolContentTest, ARestoredBoardGetsItsStoredPiecesAndARandomOneWhereOneIsMissing) {
    TakeAllOff();
    ContentMap saved;
    // The damaged place keeps its key and has a null value. The other cells get a building whose
    // level tells its column, 10 to 13, so a piece restored into the wrong column would show.
    for (Cell* cell : board->cells)
        saved.Add(std::make_shared<Index>(cell->index),
                  cell->index == Index(2, 1)
                      ? nullptr
                      : std::make_shared<ContentData>(DataOf(Building(10 + cell->index.x))));
    int completes = 0, failures = 0;
    PoolContent::FillBoard(
        board->cells, saved, [&] { ++completes; }, [&] { ++failures; });
    for (Cell* cell : board->cells) {
        if (cell->index == Index(2, 1))
            continue;
        EXPECT_EQ(cell->GetContent()->Build->LevelValue, 10 + cell->index.x) << cell->index.ToString();
    }
    EXPECT_TRUE(PieceAt(2, 1)->IsBaseType()) << "a random tile in the damaged place";
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Bad progress data"), 1);
    const ContentMap& pool = Progress::Instance().GetPool();
    ASSERT_EQ(pool.size(), 1u) << "only the replaced piece is recorded";
    EXPECT_EQ(*pool.entries()[0].first, Index(2, 1));
    Advance(0.3f);
    EXPECT_EQ(completes, 1);
    // One unreadable piece is replaced with a warning and the board still counts as restored, so
    // the failure callback stays silent.
    EXPECT_EQ(failures, 0);
}

// ---- Making the pieces ----------------------------------------------------------------------

class PoolContentCreateTest : public testing_support::EngineFixture {};

TEST_F(PoolContentCreateTest, SixteenPiecesAreMadeOverAtLeastSixFrames) {
    // The bare engine fixture is used here because the live board's set-up has already made its
    // pieces.
    PoolContent* pool = PoolContent::Instance();
    auto routine = engine::Routines::Start(pool, pool->CreateContents());
    EXPECT_TRUE(Near(PoolContent::Position(), PoolContent::StartPosition));
    int frames = 0;
    std::vector<int> counts;
    // The frame limit ends the test if the routine never finishes. Counting after each step shows
    // how the making is spread out.
    while (routine.IsRunning() && frames < 100) {
        Step();
        ++frames;
        counts.push_back(PoolContent::Count());
    }
    EXPECT_GE(frames, 6);
    EXPECT_LT(counts.front(), 16) << "not all at once";
    ASSERT_EQ(PoolContent::Count(), 16);
    std::set<Content*> distinct;
    for (int i = 0; i < 16; ++i) {
        Content* piece = PoolContent::TakeContent();
        // A set drops repeats, so its size of 16 proves that the pool never handed out the same
        // piece twice.
        distinct.insert(piece);
        EXPECT_EQ(piece->transform()->parent(), pool->transform());
        EXPECT_TRUE(Near(piece->transform()->position(), PoolContent::StartPosition));
        EXPECT_TRUE(piece->Build && piece->TileSprite) << "made from the piece template";
    }
    EXPECT_EQ(distinct.size(), 16u);
}

TEST_F(PoolContentCreateTest, TheCapsStartFromAResumedGamesMoveCountSetBeforeThePoolWasMade) {
    Tutorial::SetIsTournamentComplete(true);
    SessionController::Instance().SetSteps(250); // the saved progress's load came first
    PoolContent* pool = PoolContent::Instance();
    engine::Routines::Start(pool, pool->CreateContents());
    // No frame has run since the start, so the caps are set before the routine first waits. Move
    // 250 is past the third colour's move and gives level cap 5, meaning levels up to 4.
    EXPECT_EQ(std::make_pair(PoolContent::MaxType, PoolContent::MaxLevel), std::make_pair(3, 5));
    SessionController::Instance().SetSteps(0);
    EXPECT_EQ(std::make_pair(PoolContent::MaxType, PoolContent::MaxLevel), std::make_pair(2, 2))
        << "and follow the counter from then on";
}

// ---- Spawn caps ---------------------------------------------------------------------------

class PoolContentCapsTest : public PoolContentTest {
protected:
    // The tournament tutorial is marked complete because the caps are held while it is not.
    // Running the creation routine sets the caps from the move counter, and the loop waits at most
    // 30 frames for it.
    void SetUp() override {
        PoolContentTest::SetUp();
        Tutorial::SetIsTournamentComplete(true);
        TakeAllOff();
        auto routine =
            engine::Routines::Start(PoolContent::Instance(), PoolContent::Instance()->CreateContents());
        for (int i = 0; i < 30 && routine.IsRunning(); ++i)
            Step();
    }
    // Sets the move counter and returns the colour cap and the level cap. They are read without a
    // frame in between, so they must follow the counter at once.
    std::pair<int, int> CapsAt(int moves) {
        SessionController::Instance().SetSteps(moves);
        return {PoolContent::MaxType, PoolContent::MaxLevel};
    }
    // The league is stored before the event is raised: the event carries no arguments, so a
    // listener has to look the league up.
    void EnterLeague(LeagueType league) {
        auto row = std::make_shared<LeaderboardData>();
        row->LeagueType = league;
        RestLeaderboard::Instance().Data().PlayerToday = row;
        RestLeaderboard::Instance().LeagueChanged.SafeInvoke();
    }
};

TEST_F(PoolContentCapsTest, TheFirstGameStartSetsTheLeaguesThirdColourMove) {
    // Must come before the game start below, which replaces the initial 30 moves with the league's
    // own 35.
    EXPECT_EQ(CapsAt(30), std::make_pair(3, 3)) << "30 moves until the first game start";
    Board::GameStart().SafeInvoke(*board, GameStartEventArgs::NewGame());
    EXPECT_EQ(PoolContent::EasyMatchingCount(), 35);
    EXPECT_EQ(CapsAt(34), std::make_pair(2, 3));
    // The third colour is allowed from the very move given by EasyMatchingCount, so 34 still has
    // two colours.
    EXPECT_EQ(CapsAt(35), std::make_pair(3, 3));
    EXPECT_EQ(CapsAt(650), std::make_pair(3, 9));
    EXPECT_EQ(CapsAt(0), std::make_pair(2, 2)) << "a new game";
}

TEST_F(PoolContentCapsTest, ALeagueChangeMovesTheThirdColourAndQuellaGoesByTheHighestGroup) {
    EnterLeague(LeagueType::Medieval);
    EXPECT_EQ(PoolContent::League(), LeagueType::Medieval);
    EXPECT_EQ(PoolContent::EasyMatchingCount(), 25);
    EXPECT_EQ(CapsAt(24), std::make_pair(2, 3));
    EXPECT_EQ(CapsAt(25), std::make_pair(3, 3));

    EnterLeague(LeagueType::Quella);
    const P y = Tile(2, 1), w = Tile(1, 1);
    Fill({{y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {w, y, Building(12), Building(12)}});
    // Two level-12 buildings form a group of 13, one short of what brings the third colour, so
    // even move 300 leaves two. The level cap still follows the moves and is 6.
    EXPECT_EQ(CapsAt(300), std::make_pair(2, 6)) << "the highest group is of level 13";
    Fill({{y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {w, y, Building(13), Building(13)}});
    EXPECT_EQ(CapsAt(3), std::make_pair(3, 3)) << "a group of level 14";
}

TEST_F(PoolContentCapsTest, TheTutorialAndTheRetryHoldTheirCaps) {
    Tutorial::SetIsTournamentComplete(false);
    // This call comes first to bring the level cap to 2, the value that the next check expects to
    // be held.
    EXPECT_EQ(CapsAt(0), std::make_pair(2, 2));
    EXPECT_EQ(CapsAt(300), std::make_pair(2, 2)) << "the level cap stays where the first moves left it";
    Tutorial::SetIsTournamentComplete(true);
    EXPECT_EQ(CapsAt(300), std::make_pair(3, 6));
    PoolContent::Instance()->OnGameLoad();
    board->OnGameRetry.SafeInvoke(*board, GameRetryEventArgs());
    // Read directly, since CapsAt would set the counter and could replace the values the retry
    // left. The counter still stands at 300, which gave 3 and 6 before the retry.
    EXPECT_EQ(std::make_pair(PoolContent::MaxType, PoolContent::MaxLevel), std::make_pair(2, 3));
}

TEST_F(PoolContentCapsTest, TheDealersRewardsAndTheDebugSwitchChangeTheCaps) {
    Board::GameStart().SafeInvoke(*board, GameStartEventArgs::NewGame());
    PoolContent::EasyMatchingFromDealer = true;
    // Move 40 is past the start of the third colour at 35, so the colour cap of 2 comes from the
    // reward. The level cap is the usual 3.
    EXPECT_EQ(CapsAt(40), std::make_pair(2, 3)) << "no white tiles after move 35";
    PoolContent::HighBuildingFromDealer = true;
    // At move 3 the level cap would normally be 3; this reward raises it to 9 and leaves the
    // colour cap to the other one.
    EXPECT_EQ(CapsAt(3), std::make_pair(2, 9)) << "levels up to 8 from move 3";
    // Both rewards are switched off so that the last check shows EasyMatching alone giving two
    // colours and level cap 9.
    PoolContent::EasyMatchingFromDealer = PoolContent::HighBuildingFromDealer = false;
    PoolContent::EasyMatching = true;
    EXPECT_EQ(CapsAt(40), std::make_pair(2, 9));
}

} // namespace
