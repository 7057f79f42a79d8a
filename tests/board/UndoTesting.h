#pragma once
// The board as text for the undo tests: every cell's piece with its type, picture and score,
// as the live board shows it and as a saved step holds it, so that the two compare.

#include "board/Board.h"
#include "board/BoardData.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/Progress.h"

#include <string>

namespace board_testing {

inline std::string PieceText(int type, const std::string& sprite, uint32_t score) {
    return std::to_string(type) + "/" + sprite + "/" + std::to_string(score);
}

// Every cell in board order: its position and its piece, or "-".
inline std::string LiveBoardText(const Board& board) {
    std::string out;
    for (const Board::Cell* cell : board.cells) {
        const Content* piece = cell->GetContent();
        out += cell->index.ToString() +
               (piece ? PieceText(piece->Type(), piece->Data().SpriteName, piece->Score()) : "-") + " ";
    }
    return out;
}

// The same of a saved board, in its map order.
inline std::string SavedBoardText(const BoardData& data) {
    std::string out;
    for (const auto& [index, piece] : data.data)
        out += index->ToString() + (piece ? PieceText(piece->Type(), piece->SpriteName, piece->Score) : "-") +
               " ";
    return out;
}

// The board of the step the timeline stands on, or "none".
inline std::string CurrentStepText() {
    auto step = Brickmoor::Progress::CurrentStep();
    return step && step->BoardData ? SavedBoardText(*step->BoardData) : "none";
}

} // namespace board_testing
