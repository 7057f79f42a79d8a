// The board's grid and the start of a game as start-up runs it: the cells and connectors
// and their geometry, the cell queries, a new game and a resumed one with their events,
// the hero choice and the tutorial's first game, a saved board that cannot be restored, and
// a resumed level-24 building whose monolog may close in any way.

#include "board/Board.h"

#include "board/BoardData.h"
#include "board/CellAdapter.h"
#include "board/ContentData.h"
#include "board/GameBoard.h"
#include "board/LevelInfo.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/Storage.h"
#include "heroes/HeroChooseTesting.h"
#include "heroes/UIHeroChoose.h"
#include "store/Store.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using board_testing::GameBoard;
using Cell = Board::Cell;
using engine::LogLevel;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// The parts are joined with no separator and a null cell reads "none", so one string comparison in
// the tests checks membership, order and missing cells together.
std::string Names(const std::vector<Cell*>& cells) {
    std::string out;
    for (Cell* c : cells)
        out += c ? c->index.ToString() : std::string("none");
    return out;
}

// The board's events of a game start, in the order raised.
class StartEvents {
public:
    // Each handler captures this object and is registered with it as the owner. The board's events
    // are reached through static functions and outlive a test's local recorder, so the owner key
    // is what lets the destructor take the handlers off again.
    StartEvents() {
        Board::GameStarting().Add(
            [this](const GameStartEventArgs& e) {
                // The choice has two outcomes: any start type that isn't New is noted as Last.
                Note(e.startGameType == StartGameType::New ? "GameStarting New" : "GameStarting Last");
            },
            this);
        Board::NewGameStarting().Add([this](const NewGameStartingEventArgs&) { Note("NewGameStarting"); },
                                     this);
        Board::StepComplete().Add(
            [this](const StepEventArgs& e) {
                Note(e.FirstStep ? "StepComplete first" : "StepComplete");
                steps.push_back(e);
            },
            this);
        Board::GameStart().Add(
            [this](Board&, const GameStartEventArgs& e) {
                Note(e.startGameType == StartGameType::New ? "GameStart New" : "GameStart Last");
            },
            this);
    }
    // Must drop the same four subscriptions the constructor made. One left behind would call into
    // a destroyed recorder at the next game start.
    ~StartEvents() {
        Board::GameStarting().RemoveOwner(this);
        Board::NewGameStarting().RemoveOwner(this);
        Board::StepComplete().RemoveOwner(this);
        Board::GameStart().RemoveOwner(this);
    }
    void Note(const std::string& what) { names.push_back(what); }

    std::vector<std::string> names;
    // Full copies of the step arguments, one per StepComplete, so the size is the number of
    // settled steps and the scores can still be read after the event has passed.
    std::vector<StepEventArgs> steps;
};

class BoardGameStartTest : public GameBoard {
protected:
    // Plays the first launch up to a settled new game and saves the board given (rows from the
    // top down, "type.level" per cell, "-" for a position the save leaves out) as its last step.
    void SaveBoard(const std::vector<std::vector<std::string>>& rowsTopDown) {
        // A fatal assertion here returns from this helper only. The calling test is marked failed
        // but goes on with its next line.
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        auto saved = std::make_shared<BoardData>();
        for (size_t r = 0; r < rowsTopDown.size(); ++r)
            for (size_t x = 0; x < rowsTopDown[r].size(); ++x) {
                const std::string& p = rowsTopDown[r][x];
                // Skipping the position leaves it without any entry in the saved data, which makes
                // a board of 15 entries rather than one of 16 with an empty piece.
                if (p == "-")
                    continue;
                // The text is split at the dot: "4.10" gives type 4 and level 10. Each cell needs
                // its dot and a number on both sides, as std::stoi throws on an empty part.
                int type = std::stoi(p.substr(0, p.find('.')));
                int level = std::stoi(p.substr(p.find('.') + 1));
                // Text rows run from the top down while the board's y grows upward. The first row
                // becomes y 3 and the fourth y 0, so the last cell of the third row lands on [3,
                // 1].
                Index at(static_cast<int>(x), 3 - static_cast<int>(r));
                // The two constructors take their numbers in opposite order. Types above 3 use the
                // short one with the level first, so "5.14" becomes ContentData(14, 5). Types 1 to
                // 3 put the type first and add the score and population looked up for the level.
                saved->Set(at, std::make_shared<ContentData>(
                                   type > 3 ? ContentData(level, type)
                                            : ContentData(type, level, LevelInfo::GetScoreByLevel(level),
                                                          LevelInfo::GetPopulationByLevel(level))));
            }
        // The board is stored before the relaunch, so the board a test builds next starts from
        // this save and not from the game settled above.
        Brickmoor::Progress::Instance().SetBoardData(saved, false);
        Relaunch();
    }
    // Cuts each row at single spaces. For "1.1 2.1" the first cut ends at 3 and the next cell
    // starts at 4; no further space is found, so the rest is taken and the position moves to the
    // end. Two spaces in a row would give an empty cell, which SaveBoard cannot parse.
    static std::vector<std::vector<std::string>> Rows(const std::string& a, const std::string& b,
                                                      const std::string& c, const std::string& d) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string* row : {&a, &b, &c, &d}) {
            std::vector<std::string> cells;
            size_t at = 0;
            while (at < row->size()) {
                size_t end = row->find(' ', at);
                cells.push_back(row->substr(at, end == std::string::npos ? std::string::npos : end - at));
                at = end == std::string::npos ? row->size() : end + 1;
            }
            rows.push_back(cells);
        }
        return rows;
    }
    // Called before the board is built, so the window already exists when the start of the game
    // comes to open it.
    UIHeroChoose* AddHeroChoose() { return UIHeroChoose::Build(nullptr)->GetComponent<UIHeroChoose>(); }
};

// ---- The grid ------------------------------------------------------------------------------

TEST_F(BoardGameStartTest, TheGridStandsInRowsFromTheBottomWithItsSpacingScaledOnATallScreen) {
    // The spacing follows the factor, 3.64 * 0.8 = 2.912, while the board's height is a separate
    // value for each screen.
    struct Case {
        const char* name;
        float koef;
        float spacing;
        float boardY;
    };
    const Case cases[] = {{"an ordinary screen", 1.0f, 3.64f, -0.4f}, {"a tall screen", 0.8f, 2.912f, -1.0f}};
    for (const Case& c : cases) {
        // The factor is static and has to be set before Create runs, because the expected
        // positions depend on it.
        Board::aspectRatioKoef = c.koef;
        Board* grid = Board::Instance();
        // Create is run directly as a routine so that its frames can be counted: 2 + 4 + 4 = 10.
        // It must still be unfinished after nine and done after the tenth.
        engine::Routines::Start(grid, grid->Create());
        Step(9);
        EXPECT_FALSE(grid->IsCreated())
            << c.name << ": two loads, four rows and four connector columns a frame each";
        Step(1);
        ASSERT_TRUE(grid->IsCreated()) << c.name;
        ASSERT_EQ(grid->cells.size(), 16u) << c.name;
        for (int i = 0; i < 16; ++i) {
            Cell* cell = grid->cells[static_cast<size_t>(i)];
            // The list is row by row from the bottom: position 5 is [1, 1] and position 14 is [2,
            // 3].
            Index expected(i % 4, i / 4);
            EXPECT_EQ(cell->index, expected) << c.name << ": list position " << i;
            EXPECT_EQ(cell->gameObject()->name(), "Cell " + expected.ToString()) << c.name;
            EXPECT_EQ(Board::GetCell(expected), cell) << c.name;
            auto* box = cell->gameObject()->GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(box) << c.name;
            // The tap box keeps its 3.2 on both screens; the factor changes the spacing but not
            // this size.
            EXPECT_FLOAT_EQ(box->size.x, 3.2f) << c.name;
            EXPECT_FLOAT_EQ(box->size.y, 3.2f) << c.name;
            engine::Vector3 p = cell->Position();
            // The columns lie evenly around zero. With factor 1 they run from -5.46 to -5.46 + 3 *
            // 3.64 = 5.46, and with 0.8 from -4.368 to 4.368.
            EXPECT_NEAR(p.x, -5.46f * c.koef + c.spacing * expected.x, 1e-4f)
                << c.name << " " << expected.ToString();
            // The rows add the board's own height and a fixed offset of 0.15 that is not scaled.
            // On the ordinary screen the bottom row is at -0.4 - 0.15 - 5.46 = -6.01.
            EXPECT_NEAR(p.y, c.boardY - 0.15f - 5.46f * c.koef + c.spacing * expected.y, 1e-4f)
                << c.name << " " << expected.ToString();
        }
        EXPECT_EQ(grid->cells[5]->index, Index(1, 1)) << c.name;
        EXPECT_NEAR(grid->transform()->position().y, c.boardY, 1e-5f) << c.name;
        // An index past the row's end must give null and not wrap round: 4 + 0 * 4 read as a list
        // position would be the cell [0, 1].
        EXPECT_EQ(Board::GetCell(Index(4, 0)), nullptr) << c.name << ": off the board";
        EXPECT_EQ(Board::GetCell(Index(0, -1)), nullptr) << c.name;

        std::vector<CellAdapter*> connectors;
        // The search can also return inactive connectors, so those are filtered out before
        // counting. Three gaps in each of four rows and four columns make the 24.
        for (CellAdapter* connector : engine::FindObjectsOfType<CellAdapter>(true))
            if (connector->gameObject()->activeInHierarchy())
                connectors.push_back(connector);
        EXPECT_EQ(connectors.size(), 24u) << c.name << ": 12 across and 12 up";
        for (CellAdapter* connector : connectors) {
            const auto& pair = connector->Cells();
            ASSERT_EQ(pair.size(), 2u) << c.name;
            // A connector has to sit halfway between the two cells it joins, whichever way it
            // runs. Comparing with the cells' real positions covers both spacings without more
            // expected numbers.
            engine::Vector3 mid = (pair[0]->Position() + pair[1]->Position()) * 0.5f;
            engine::Vector3 at = connector->transform()->position();
            EXPECT_NEAR(at.x, mid.x, 1e-4f) << c.name << " " << pair[0]->index.ToString();
            EXPECT_NEAR(at.y, mid.y, 1e-4f) << c.name << " " << pair[0]->index.ToString();
        }
        // Each case gets a fresh fixture. Ending the pass with SetUp keeps the calls paired, since
        // the framework runs one more TearDown after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(BoardGameStartTest, TheCellQueriesAnswerByPositionAndNeighbourhood) {
    ASSERT_TRUE(BuildBoard());
    // The order is part of the check, not just the set of neighbours.
    EXPECT_EQ(Names(board->GetCellsNearby(At(1, 1))), "[1, 0][0, 1][2, 1][1, 2]")
        << "below, left, right, above";
    EXPECT_EQ(board->GetCellsNearby(At(0, 0)).size(), 2u) << "a corner";
    EXPECT_EQ(board->GetCellsNearby(At(2, 0)).size(), 3u) << "an edge";
    EXPECT_EQ(board->GetCellsNearby(At(2, 2)).size(), 4u) << "inside";
    EXPECT_EQ(Names(At(1, 1)->cellsNext), "[1, 0][0, 1][2, 1][1, 2]") << "every cell knows its neighbours";

    struct Case {
        const char* name;
        Cell* (*query)(const Cell*);
        Index from;
        const char* expected;
    };
    const Case cases[] = {
        {"up", &Board::GetCellUp, Index(1, 1), "[1, 2]"},
        {"down", &Board::GetCellDown, Index(1, 1), "[1, 0]"},
        {"right", &Board::GetCellRight, Index(1, 1), "[2, 1]"},
        {"left", &Board::GetCellLeft, Index(1, 1), "[0, 1]"},
        {"upper left", &Board::GetCellUpperLeft, Index(1, 1), "[0, 2]"},
        {"upper right", &Board::GetCellUpperRight, Index(1, 1), "[2, 2]"},
        {"bottom left", &Board::GetCellBottomLeft, Index(1, 1), "[0, 0]"},
        {"bottom right", &Board::GetCellBottomRight, Index(1, 1), "[2, 0]"},
        {"up at the top edge", &Board::GetCellUp, Index(2, 3), "none"},
        {"left at the left edge", &Board::GetCellLeft, Index(0, 2), "none"},
        {"bottom right at the corner", &Board::GetCellBottomRight, Index(3, 0), "none"},
    };
    // The single result is wrapped in a list so that Names can turn a null into "none", which lets
    // one table hold both the found cells and the edges.
    for (const Case& c : cases)
        EXPECT_EQ(Names({c.query(At(c.from.x, c.from.y))}), c.expected) << c.name;

    // The first cell is the one judged and the second is the reference: [1, 2] is up from [1, 1].
    EXPECT_TRUE(Board::IsCellUp(At(1, 2), At(1, 1)));
    EXPECT_FALSE(Board::IsCellUp(At(1, 1), At(1, 2)));
    EXPECT_TRUE(Board::IsCellDown(At(1, 1), At(1, 2)));
    EXPECT_TRUE(Board::IsCellLeft(At(1, 1), At(2, 1)));
    EXPECT_TRUE(Board::IsCellRight(At(2, 1), At(1, 1)));
    EXPECT_TRUE(Board::IsCellsNearby(At(2, 1), At(1, 1)));
    EXPECT_FALSE(Board::IsCellsNearby(At(2, 2), At(1, 1))) << "a diagonal is not nearby";
    EXPECT_FALSE(Board::IsCellsNearby(At(1, 1), At(1, 1)));
    // An index off the board keeps its place in the result as a null entry, so the answer lines up
    // one to one with the request.
    EXPECT_EQ(Names(Board::GetCells({Index(3, 3), Index(7, 0), Index(0, 0)})), "[3, 3]none[0, 0]");
    EXPECT_EQ((*board)[Index(2, 3)], At(2, 3));
    EXPECT_EQ((*board)[Index(-1, 3)], nullptr);

    // Reads the state from the box colliders, in list order, so the result shows exactly which
    // cells can receive a tap.
    auto tappable = [&] {
        std::string out;
        for (Cell* cell : board->cells)
            if (cell->gameObject()->GetComponent<engine::BoxCollider>()->enabled())
                out += cell->index.ToString();
        return out;
    };
    // The index passed is the cell that stays tappable; the other fifteen are switched off.
    board->DeactiveCells(Index(2, 1));
    EXPECT_EQ(tappable(), "[2, 1]");
    board->DeactiveCells(std::nullopt);
    EXPECT_EQ(tappable(), "") << "no index leaves no cell tappable";
    board->ActiveCells();
    // With one-digit coordinates each "[x, y]" is six characters long, so 16 cells give 96.
    EXPECT_EQ(tappable().size(), 16u * 6u) << "every cell again";
}

// ---- A new game ----------------------------------------------------------------------------

TEST_F(BoardGameStartTest, ANewGameRaisesItsEventsInOrderAndDealsSixteenLevelOneTilesOfTwoColours) {
    ASSERT_TRUE(BuildBoard());
    StartEvents events;
    int loaded = 0;
    board->OnGameLoaded.Add([&] { ++loaded; });
    Board::HoldTaps();
    CompleteLoading();
    EXPECT_TRUE(board->IsGameLoaded);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(logs->Has(LogLevel::Info, "Is first game after tutor"));
    // This error is expected in the test's setup and does not stop the start, as the events below
    // show.
    EXPECT_TRUE(logs->Has(LogLevel::Error, "Fail")) << "there is no gameplay side menu to carry the board";
    // Looked at before any frame is played, which separates what loading raises at once from what
    // waits for the pieces to land.
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting New", "NewGameStarting"}))
        << "the pieces are still flying in";
    EXPECT_FALSE(Board::CanTap);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting New", "NewGameStarting",
                                                      "StepComplete first", "GameStart New"}));
    std::set<int> colours;
    for (Cell* cell : board->cells) {
        ASSERT_TRUE(cell->GetContent()) << cell->index.ToString();
        colours.insert(cell->GetContent()->Type());
        EXPECT_EQ(cell->GetContent()->Build->LevelValue, 1) << cell->index.ToString();
    }
    EXPECT_TRUE(colours.count(1) && colours.count(2) && !colours.count(3)) << "green and yellow only";
    EXPECT_FALSE(board->IsGameOver);
    // Fatal on purpose, because the next line reads the first element.
    ASSERT_EQ(events.steps.size(), 1u);
    EXPECT_EQ(events.steps[0].LevelsMatched.size(), 16u);
    // The pending mark set by the start is used up once the first step has settled. The next test
    // sees it still set straight after StartNewGame.
    EXPECT_FALSE(board->FirstStepPending());
    EXPECT_EQ(Brickmoor::Progress::Instance().GetLast()->data.size(), 16u)
        << "the dealt board is the first step";
}

TEST_F(BoardGameStartTest, ANewGameStartsTheGamesBonusesAndFlagsOver) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Settle());
    // The score bonus, the three flags and the undo bonus are all given leftover values first, so
    // each check below proves a reset and not a default.
    Board::Building24LevelScore = 7000000;
    board->IsIgnoreNextCheck = true;
    board->RestartInProgress = true;
    board->IsStartNewGameAwaiting = true;
    Store::Instance().AddUndoBonus(4);
    // The dealt pieces go back to the pool so that it can cover the next deal. Each cell is
    // emptied before its piece is returned, so no cell still refers to a pooled piece.
    for (Cell* cell : board->cells)
        if (Content* piece = cell->GetContent()) {
            cell->SetContent(nullptr);
            PoolContent::SetContent(piece);
        }
    int starting = 0;
    // The bonus is checked inside the handler because a check after StartNewGame could not tell
    // whether the reset came before or after the event.
    Board::GameStarting().Add([&](const GameStartEventArgs&) {
        ++starting;
        EXPECT_EQ(Board::Building24LevelScore, 0u) << "the bonus is gone before the game starts";
    });
    board->StartNewGame();
    // Also proves that the handler, and the expectation inside it, really ran.
    EXPECT_EQ(starting, 1);
    EXPECT_EQ(Store::Instance().UndoBonus(), 0) << "last game's bonus boosters are gone, no hero gives any";
    EXPECT_FALSE(board->IsIgnoreNextCheck);
    EXPECT_FALSE(board->RestartInProgress);
    EXPECT_FALSE(board->IsStartNewGameAwaiting);
    EXPECT_TRUE(board->FirstStepPending());
    ASSERT_TRUE(Settle());
}

// ---- Resuming ------------------------------------------------------------------------------

TEST_F(BoardGameStartTest, AWholeSavedBoardResumesHalfASecondLaterAndAnIncompleteOneStartsANewGame) {
    // Types 4 and 5 with levels 10 and 14 are mixed in so that both ways of storing a piece are
    // restored.
    const auto whole = Rows("1.1 2.1 1.3 2.5", "2.2 1.1 2.1 1.9", "4.10 1.2 2.2 5.14", "1.1 2.3 1.1 2.1");
    SaveBoard(whole);
    ASSERT_TRUE(BuildBoard());
    StartEvents events;
    CompleteLoading();
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting Last"})) << "before the wait";
    // The two advances bracket the wait: 0.45 seconds is still too early, and 0.55 in total is
    // past the half second.
    Advance(0.45f);
    EXPECT_EQ(PieceAt(0, 0), nullptr) << "nothing is dealt during the wait";
    Advance(0.1f);
    EXPECT_NE(PieceAt(0, 0), nullptr) << "the saved pieces come after half a second";
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting Last"})) << "still landing";
    ASSERT_TRUE(Settle());
    // NewGameStarting is missing here, as a resumed game goes from GameStarting straight to its
    // first settled step.
    EXPECT_EQ(events.names,
              (std::vector<std::string>{"GameStarting Last", "StepComplete first", "GameStart Last"}));
    EXPECT_EQ(Picture(), "1.1 2.1 1.3 2.5 / 2.2 1.1 2.1 1.9 / 4.10 1.2 2.2 5.14 / 1.1 2.3 1.1 2.1");
    EXPECT_FALSE(board->IsGameOver);
    EXPECT_TRUE(Board::CanTap);
    TearDown();
    SetUp();

    // The dash is in the third column of the third row, so the save has no entry for [2, 1].
    SaveBoard(Rows("1.1 2.1 1.3 2.5", "2.2 1.1 2.1 1.9", "4.10 1.2 - 5.14", "1.1 2.3 1.1 2.1"));
    ASSERT_TRUE(BuildBoard());
    StartEvents incomplete;
    CompleteLoading();
    // There is no "GameStarting Last" before these, so the incomplete board is turned down before
    // a resume is announced.
    EXPECT_EQ(incomplete.names, (std::vector<std::string>{"GameStarting New", "NewGameStarting"}))
        << "15 positions are not a board to resume";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(incomplete.names.back(), "GameStart New");
}

TEST_F(BoardGameStartTest, ASavedBoardThePoolCannotRestoreIsDiscardedAloneAndANewGameStarts) {
    SaveBoard(Rows("1.1 2.1 1.3 2.5", "2.2 1.1 2.1 1.9", "4.10 1.2 2.2 5.14", "1.1 2.3 1.1 2.1"));
    // Gives the wallet a balance that would show a loss, and waits for the write so that the
    // amount is on disk before the failed restore.
    Store::Instance().BuyCoins(321, "test", true, AccrualType::Earned);
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    ASSERT_TRUE(BuildBoard());
    const int coins = Store::Instance().AllCoin();
    // A piece held elsewhere: the pool cannot cover the saved board.
    Content* held = PoolContent::TakeContent();
    ASSERT_TRUE(held);
    StartEvents events;
    CompleteLoading();
    // Long enough to pass the half-second wait, after which the restore tries to take its pieces.
    Advance(0.6f);
    EXPECT_TRUE(logs->Has(LogLevel::Error, "The saved board could not be restored"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("reset"), 0) << "the next start must not wipe the player's data";
    // The resume has already been announced when the pool runs short, so both starts appear, with
    // the new game after the failed one.
    EXPECT_EQ(events.names,
              (std::vector<std::string>{"GameStarting Last", "GameStarting New", "NewGameStarting"}));
    // The piece is returned only after the failure has been observed; given back earlier, it would
    // let the pool cover the saved board.
    PoolContent::SetContent(held);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.names.back(), "GameStart New");
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    // Read back from the file and not from memory, after the pending writes have finished, so it
    // shows what the next launch would find.
    auto saved = Marvolt::Storage::Load<ProgressData>(Brickmoor::Progress::StepFilePath());
    ASSERT_TRUE(saved && saved->BoardData) << "the new game's board is saved as its first step";
    // A new deal has only types 1 and 2, so a type 4 or 5 piece here could only come from the old
    // save.
    for (const auto& [index, piece] : saved->BoardData->data)
        EXPECT_TRUE(!piece || piece->Type() <= 2) << index->ToString() << ": nothing of the old board";
    Relaunch();
    ASSERT_TRUE(BuildBoard());
    EXPECT_EQ(Store::Instance().AllCoin(), coins) << "the wallets are kept";
}

// A resumed board with a level-24 building: its reward monolog, however it closes, clears the
// building and then reports the game's start.
TEST_F(BoardGameStartTest, AResumedLevel24BuildingIsClearedWhenItsMonologClosesHoweverItCloses) {
    struct Case {
        const char* name;
        std::function<void(board_testing::TestMonolog&)> close;
    };
    const Case cases[] = {
        {"the back key",
         [](board_testing::TestMonolog&) {
             BackManager::Back();
         }},
        {"a tap on the monolog",
         [](board_testing::TestMonolog& m) {
             m.OnBackPressed();
         }},
        {"a tap outside",
         [](board_testing::TestMonolog&) {
             Marvolt::UI::PopupContent::Instance()->BlockingColliderClicked();
         }},
    };
    for (const Case& c : cases) {
        // The building is the last cell of the third row: type 7, level 24, at [3, 1].
        SaveBoard(Rows("1.1 2.1 1.3 2.5", "2.2 1.1 2.1 1.9", "4.10 1.2 2.2 7.24", "1.1 2.3 1.1 2.1"));
        Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
        board_testing::TestMonolog* monolog = AddMonolog();
        ASSERT_TRUE(BuildBoard()) << c.name;
        StartEvents events;
        CompleteLoading();
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting Last", "StepComplete first"}))
            << c.name << ": the game starts only once the monolog has closed";
        // Fatal, because the checks after it read the data of the opened monolog.
        ASSERT_EQ(PopupManager::Opened(), PopupID::Monolog) << c.name;
        // The message shows the 7000000 bonus in its short form.
        EXPECT_NE(monolog->MonologData->Message.find("7M"), std::string::npos)
            << c.name << ": " << monolog->MonologData->Message;
        EXPECT_EQ(monolog->MonologData->Emotion, MentorEmotion::Cunning) << c.name;
        c.close(*monolog);
        // No frame is played between the close and this check, so the start must be reported
        // during the close itself, before the building's clearing has settled.
        EXPECT_EQ(events.names.back(), "GameStart Last") << c.name;
        EXPECT_FALSE(Board::CanTap) << c.name << ": the clearing holds the board";
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(Board::Building24LevelScore, 7000000u) << c.name;
        ASSERT_EQ(events.steps.size(), 2u) << c.name << ": the clearing's refill settles once more";
        // The bonus is counted in the full score but not in the score without heroes, so the
        // difference between the two is exactly the building's 7000000.
        EXPECT_EQ(events.steps[1].Scores - events.steps[1].ScoresWhithoutHeroes, 7000000u) << c.name;
        EXPECT_EQ(board->GetCell24Level(), nullptr) << c.name;
        TearDown();
        SetUp();
    }
}

// ---- Without a saved board -----------------------------------------------------------------

TEST_F(BoardGameStartTest, WithoutASavedBoardAfterTheFirstRunTheHeroChoiceStartsTheGameWhenItCloses) {
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    AddHeroChoose();
    ASSERT_TRUE(BuildBoard());
    StartEvents events;
    // Taps are released first, so the block checked after loading comes from the start itself.
    Board::ReleaseTaps();
    CompleteLoading();
    EXPECT_TRUE(events.names.empty()) << "no game until the hero choice closes";
    EXPECT_EQ(WindowManager::Opened(), WindowID::HeroChoose);
    EXPECT_FALSE(Board::CanTap) << "the hero choice blocks the board";
    Step();
    EXPECT_TRUE(events.names.empty()) << "the hero choice waits for the player";
    // The helper is given a way to play frames, as the window needs them to close and start the
    // game.
    ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); }));
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting New", "NewGameStarting"}));
    EXPECT_TRUE(WindowManager::IsStackEmpty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.names.back(), "GameStart New");
    TearDown();
    SetUp();

    // The player leaves the hero choice for the store: its close starts nothing.
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    AddHeroChoose();
    ASSERT_TRUE(BuildBoard());
    StartEvents detour;
    CompleteLoading();
    // Set once the window is open. With this flag up, closing the window must not start a game,
    // unlike in the first half of the test.
    board->IsStartNewGameAwaiting = true;
    ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); }));
    // A few extra frames, so that a start delayed past the close would still be caught.
    Step(3);
    EXPECT_TRUE(WindowManager::IsStackEmpty());
    EXPECT_TRUE(detour.names.empty());
}

TEST_F(BoardGameStartTest, TheTutorialDecidesTheFirstGameWithoutASavedBoard) {
    struct Case {
        const char* name;
        bool giftGiven;
        int tournamentFlag;
        std::vector<std::string> events; // right after StartGame and one frame
    };
    const Case cases[] = {
        {"before the tutorial tournament: a new game", false, 1, {"GameStarting New", "NewGameStarting"}},
        {"the tutorial tournament is at its end: nothing", false, 5, {}},
        {"after the gift: the last tutorial level's hero choice, then a game",
         true,
         6,
         {"GameStarting New", "NewGameStarting"}},
    };
    for (const Case& c : cases) {
        Tutorial::SetIsGiftGiven(c.giftGiven);
        Tutorial::SetTournamentFlag(c.tournamentFlag);
        AddHeroChoose();
        ASSERT_TRUE(BuildBoard()) << c.name;
        StartEvents events;
        // StartGame is called directly, so the result depends on the two tutorial settings above
        // and not on the loading steps.
        board->StartGame();
        Step();
        // Not every case opens the window. Closing it when it is there lets all cases share one
        // path, and the events then tell them apart.
        if (WindowManager::IsOpen(WindowID::HeroChoose)) {
            ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); })) << c.name;
        }
        Step();
        EXPECT_EQ(events.names, c.events) << c.name;
        EXPECT_TRUE(logs->Has(LogLevel::Info, "Is first game after tutor")) << c.name;
        // Compared with the flag and not just expected, so the log must be present after the gift
        // and absent before it. The finger below is checked the same way.
        EXPECT_EQ(logs->Has(LogLevel::Info, "Load tutorial with finger"), c.giftGiven) << c.name;
        EXPECT_EQ(static_cast<bool>(Tutorial::Instance().Finger), c.giftGiven)
            << c.name << ": the pointing finger";
        TearDown();
        SetUp();
    }
}

TEST_F(BoardGameStartTest, TheFirstGameAfterTheComicsWaitsForItsFillAndThenStartsTheTutorialLeague) {
    Tutorial::SetAfterComics(true);
    ASSERT_TRUE(BuildBoard());
    StartEvents events;
    CompleteLoading();
    EXPECT_TRUE(events.names.empty()) << "after the comics the game load starts nothing by itself";
    board->StartFirstGameAfterTutorial();
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting New", "NewGameStarting"}));
    // A full second is longer than the half-second wait of a resumed board, so the empty cell
    // shows that the deal is waiting for its fill.
    Advance(1);
    EXPECT_EQ(PieceAt(0, 0), nullptr) << "the board stays empty";
    // Cleared just before the fill, so the true value checked afterwards must have been set by
    // FillBoardAfterTutorial.
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    Board::FillBoardAfterTutorial();
    EXPECT_TRUE(Tutorial::IsFirstStartGameBeforeTutorials());
    EXPECT_TRUE(Tutorial::SwipeCompleted());
    EXPECT_TRUE(Tutorial::TournamentDataCreated());
    auto& league = RestLeaderboard::Instance().Data();
    // Fatal, because both entries are read by position below: the mentor first, then the player in
    // second rank.
    ASSERT_EQ(league.Today.size(), 2u) << "the mentor and the player";
    EXPECT_EQ(league.Today[0]->UserId, "mentor");
    EXPECT_EQ(league.Today[0]->Score(), 10000);
    EXPECT_EQ(league.Today[1]->UserId, "0");
    EXPECT_EQ(league.Today[1]->Rank, 2u);
    ASSERT_TRUE(Settle());
    // The first two events date from before the fill and the last two follow the landing, so the
    // fill continues the same game and announces no second start.
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameStarting New", "NewGameStarting",
                                                      "StepComplete first", "GameStart New"}));
}

} // namespace
