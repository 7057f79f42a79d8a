#pragma once
// The board as the game starts it, for tests: the pool's effect templates, the saved
// progress read on its worker while the board builds its grid and the content pool its 16
// pieces, then what start-up does once loading is complete (the move counter, the board's
// game load, which starts the game, and the pool's). A test may play, then relaunch the
// game on the same data folder; and it may put a monolog of its own into the popup queue.

#include "board/Board.h"
#include "board/LiveBoard.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/ProgressTesting.h"
#include "board/SessionController.h"
#include "board/TestMonolog.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "foundation/Storage.h"
#include "heroes/HeroesController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace board_testing {

class GameBoard : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }

    // The object pool's templates, and the heroes bound to their settings, as start-up has them.
    static void Prepare() {
        PreparePool();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
    }

    // Start-up up to the game's start: false (with a failure) when a part did not report ready.
    bool BuildBoard() {
        if (!LoadProgress([this] { Step(); })) {
            ADD_FAILURE() << "the saved progress did not load";
            return false;
        }
        board = Board::Instance();
        engine::Routines::Start(board, board->Create());
        for (int i = 0; i < 20 && !board->IsCreated(); ++i)
            Step();
        PoolContent* pool = PoolContent::Instance();
        engine::Routines::Start(pool, pool->CreateContents());
        for (int i = 0; i < 20 && PoolContent::Count() < PoolContent::ContentsCount; ++i)
            Step();
        if (!board->IsCreated() || PoolContent::Count() != PoolContent::ContentsCount) {
            ADD_FAILURE() << "the board or its pieces were not made";
            return false;
        }
        return true;
    }
    // Loading completes: the board's game load starts the game.
    void CompleteLoading() {
        SessionController::Instance().OnGameLoad();
        board->OnGameLoad();
        PoolContent::Instance()->OnGameLoad();
    }
    bool Load() {
        if (!BuildBoard())
            return false;
        CompleteLoading();
        return true;
    }
    // Frames until taps are allowed, within the seconds; false when they are not by then.
    bool Settle(float seconds = 3) {
        for (float passed = 0; passed < seconds; passed += 1.0f / 60) {
            if (Board::CanTap && !AnyPieceFlying())
                return true;
            Step();
        }
        return Board::CanTap;
    }
    bool AnyPieceFlying() const {
        for (Board::Cell* cell : board->cells)
            if (Content* piece = cell->GetContent(); piece && piece->IsFlying())
                return true;
        return false;
    }
    // The saves written, the engine started again on the same folder, the templates again.
    void Relaunch() {
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        Restart();
        Prepare();
        board = nullptr;
    }
    // A monolog screen in the popup queue's reach (the game's own is not built yet).
    TestMonolog* AddMonolog() { return monologScreen.Add(); }

    // Pieces put straight into the cells (rows from the top down), then the board settles.
    void Arrange(const std::vector<std::vector<P>>& rowsTopDown) { Fill(*board, rowsTopDown); }

    Board::Cell* At(int x, int y) { return Board::GetCell(Index(x, y)); }
    Content* PieceAt(int x, int y) { return At(x, y)->GetContent(); }
    std::string Show(int x, int y) { return ShowPiece(At(x, y)); }
    // "type.level" of every cell, the top row first, rows apart by "/".
    std::string Picture() {
        std::string out;
        for (int y = 3; y >= 0; --y) {
            for (int x = 0; x < 4; ++x)
                out += Show(x, y) + (x < 3 ? " " : "");
            out += y ? " / " : "";
        }
        return out;
    }

    Board* board = nullptr;
    TestMonolog::Screen monologScreen;
};

} // namespace board_testing
