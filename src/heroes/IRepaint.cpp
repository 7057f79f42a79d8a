/*
 * Starts the paint wave with the completion wrapped in a callback, or reports failure at once.
 */
#include "heroes/IRepaint.h"

#include <memory>

void IRepaint::RunRepaint(IBoardCell& cell, IRepaintBoard& board, const std::vector<IBoardCell*>& targets,
                          OnStart onStart, OnComplete onComplete, OnFailed onFailed, bool fromUndo) {
    if (targets.empty()) {
        if (onFailed)
            onFailed(fromUndo);
        return;
    }
    if (onStart)
        onStart(cell, targets, fromUndo);
    // The callback keeps this pointer, so the cell must still exist when the wave ends.
    IBoardCell* hero = &cell;
    board.PlayPaintWave(cell, targets, [hero, fromUndo, complete = std::move(onComplete)] {
        if (complete)
            complete(fromUndo, *hero);
    });
}
