#pragma once
// The live board for tests: the 16 cells and 24 connectors built by the board, 16 pieces
// from the piece template, pieces put straight into cells (given as rows from the top down,
// as a board is drawn), and the pool templates of the explosion, the dust and the glow.

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/BoardTemplates.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/CellAdapter.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace board_testing {

using Marvolt::Brickmoor::Cell;

// A piece as the tests write it.
struct P {
    int type = 0; // 0: an empty cell
    int level = 0;
};
inline constexpr P __{};
inline P Tile(int colour, int level) { return {colour, level}; }
inline P Building(int level) { return {Content::TypeOfLevel(level), level}; }

inline ContentData DataOf(P p) {
    if (p.type > 3)
        return ContentData(p.level, p.type);
    return ContentData(p.type, p.level, LevelInfo::GetScoreByLevel(p.level),
                       LevelInfo::GetPopulationByLevel(p.level));
}

// "type.level" of a cell's piece, or "-" when it is empty.
inline std::string ShowPiece(const Cell* cell) {
    Content* piece = cell ? cell->GetContent() : nullptr;
    if (!piece)
        return "-";
    return std::to_string(piece->Type()) + "." + std::to_string(piece->Build->LevelValue);
}

inline void Put(Cell* cell, Content* piece, const ContentData& data) {
    cell->SetContent(piece);
    piece->SetData(data);
    piece->transform()->SetPosition(cell->Position());
}

// Puts pieces into the board's cells straight away (rows from the top down); every other
// piece waits in the pool. Then, unless settle is false, the board settles as after a step.
// The player counts as past the tutorials and their gift, so that a board without a group
// offers the no-moves dialog instead of shuffling itself (and a relaunch resumes the board).
inline void Fill(Board& board, const std::vector<std::vector<P>>& rowsTopDown, bool settle = true) {
    Marvolt::Brickmoor::Tutorials::Tutorial::SetIsCompleted(true);
    Marvolt::Brickmoor::Tutorials::Tutorial::SetIsGiftGiven(true);
    for (Cell* cell : board.cells)
        if (Content* piece = cell->GetContent()) {
            cell->SetContent(nullptr);
            PoolContent::SetContent(piece);
        }
    for (size_t r = 0; r < rowsTopDown.size(); ++r)
        for (size_t x = 0; x < rowsTopDown[r].size(); ++x) {
            P p = rowsTopDown[r][x];
            if (p.type == 0)
                continue;
            Cell* cell = Board::GetCell(Index(static_cast<int>(x), 3 - static_cast<int>(r)));
            Put(cell, PoolContent::TakeContent(), DataOf(p));
        }
    if (settle)
        board.CheckHeroConverToBuild(false);
}

class LiveBoard : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PreparePool();
        pieces = BuildBoard([this](int frames) { Step(frames); }).pieces;
        board = Board::Instance();
        ASSERT_TRUE(board->IsCreated());
        for (Content* piece : pieces)
            PoolContent::SetContent(piece);
        board->IsGameOver = false;
    }

    Cell* At(int x, int y) { return Board::GetCell(Index(x, y)); }
    Content* PieceAt(int x, int y) { return At(x, y)->GetContent(); }
    CellAdapter* Connector(int x, int y, AdapterType type) {
        Index other = type == AdapterType::Horizontal ? Index(x + 1, y) : Index(x, y + 1);
        for (CellAdapter* a : engine::FindObjectsOfType<CellAdapter>(true)) {
            const auto& cells = a->Cells();
            if (cells.size() == 2 && cells[0] && cells[1] && cells[0]->index == Index(x, y) &&
                cells[1]->index == other)
                return a;
        }
        return nullptr;
    }

    // Puts pieces into the cells straight away (rows from the top down); every other piece
    // waits in the pool. Then the board settles as after a step.
    void Fill(const std::vector<std::vector<P>>& rowsTopDown, bool settle = true) {
        board_testing::Fill(*board, rowsTopDown, settle);
    }

    void Put(Cell* cell, Content* piece, const ContentData& data) { board_testing::Put(cell, piece, data); }

    std::string Show(int x, int y) { return ShowPiece(At(x, y)); }

    Board* board = nullptr;
    std::vector<Content*> pieces;
};

} // namespace board_testing
