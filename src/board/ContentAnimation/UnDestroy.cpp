/*
 * Puts a destroyed piece back by shifting its column up one cell and reusing the piece that leaves
 * the top. Play first records which piece each cell holds, then starts one tween per piece; the
 * cells change hands only in the tweens' callbacks. The top piece's callback rewrites it with the
 * saved data, places it in the destroyed cell and grows it. If the top cell is empty, a pool piece
 * fills the gap instead. Whichever way it goes, Finish raises OnComplete once.
 */
#include "board/ContentAnimation/UnDestroy.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/PoolContent.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

#include <vector>

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

std::shared_ptr<UnDestroy> UnDestroy::Start(const Index& cellIndex, const ContentData& contentData,
                                            std::function<void()> onComplete) {
    auto animation = std::make_shared<UnDestroy>(cellIndex, contentData);
    if (onComplete)
        animation->OnComplete.Add(std::move(onComplete));
    animation->Play();
    return animation;
}

void UnDestroy::Play() {
    using Cell = Marvolt::Brickmoor::Cell;
    Cell* bottom = Board::GetCell(Index(0, 0));
    Cell* next = Board::GetCell(Index(0, 1));
    Cell* destroyed = Board::GetCell(currentCellIndex);
    if (!destroyed) {
        engine::Log::Warning("Destroyed cell is missing");
        Finish();
        return;
    }
    // One step is measured on the two lowest cells of column 0; if either is missing it is 0, and
    // the pieces change cells without visibly moving.
    distanceBetweenCells =
        bottom && next ? engine::Vector3::Distance(bottom->Position(), next->Position()) : 0;

    // The column from the destroyed cell to the top, bottom first, with the piece each holds
    // now: every arrival hands its piece on, so the pieces are taken before anything moves.
    struct Lift {
        engine::Ref<Cell> cell;
        engine::Ref<Content> piece;
    };
    std::vector<Lift> column;
    // With the destroyed cell at y = 3 and a board size of 6, this holds rows 3, 4 and 5: the
    // pieces of 3 and 4 go to 4 and 5, and that of 5 returns at 3.
    for (int y = currentCellIndex.y; y < Board::Size; ++y)
        if (Cell* cell = Board::GetCell(Index(currentCellIndex.x, y)))
            column.push_back({cell, cell->GetContent()});
    auto self = shared_from_this();
    engine::Ref<Cell> destroyedRef = destroyed;
    bool restoredStarted = false;
    for (size_t i = 0; i < column.size(); ++i) {
        Cell* cell = column[i].cell.get();
        Content* piece = column[i].piece.get();
        // The last cell found counts as the top, even if it is empty.
        bool top = i + 1 == column.size();
        cell->OnSwipeEvent();
        // An empty cell still gets its swipe event but has nothing to lift.
        if (!piece)
            continue;
        engine::Ref<Cell> above = top ? nullptr : column[i + 1].cell;
        engine::Ref<Content> pieceRef = piece;
        float endY = piece->transform()->position().y + distanceBetweenCells;
        if (top)
            restoredStarted = true;
        engine::Tweens::MoveY(piece->transform(), endY, TILE_SWIPE_TIME)
            .OnComplete([self, above, pieceRef, destroyedRef, top] {
                Content* moved = pieceRef.get();
                if (!top) {
                    // Cell and piece are checked on arrival, since either may have gone during the
                    // 0.15 s move.
                    if (Cell* upper = above.get(); upper && moved)
                        upper->SetContent(moved);
                    return;
                }
                Cell* target = destroyedRef.get();
                // Nothing can be restored any more, but the end is still reported so that a
                // waiting caller goes on.
                if (!moved || !target) {
                    self->Finish();
                    return;
                }
                // Pushed off the board, the top piece comes back as the destroyed one.
                moved->SetData(self->destroyedCellContent);
                // Shrunk before it is moved, so it never shows at full size in the destroyed cell.
                // Growing takes 0.1 s, which puts the end 0.25 s after the start.
                moved->transform()->SetLocalScale(almostZero);
                moved->transform()->SetPosition(target->Position());
                target->SetContent(moved);
                engine::Tweens::Scale(moved->transform(), {1, 1, 1}, RestoreTime).OnComplete([self] {
                    self->Finish();
                });
            });
    }
    if (!restoredStarted) {
        // No piece on top to bring back: the pool lends the destroyed piece instead.
        engine::Log::Warning("The column of the destroyed cell has no piece on top");
        // The pool may have nothing to lend; the cell is then left as it is and the end still
        // comes.
        if (Content* piece = PoolContent::TakeContent()) {
            piece->SetData(destroyedCellContent);
            piece->transform()->SetPosition(destroyed->Position());
            destroyed->SetContent(piece);
        }
        Finish();
    }
}

void UnDestroy::Finish() {
    if (finished_)
        return;
    finished_ = true;
    OnComplete.SafeInvoke();
}

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
