#pragma once
// A skill by which a hero standing on the board repaints plain tiles to its own colour.

#include "board/IRepaintBoard.h"

#include <functional>
#include <vector>

class IRepaint {
public:
    // The repaint begins: the hero cell, its targets, whether the step came from an undo.
    using OnStart = std::function<void(IBoardCell&, const std::vector<IBoardCell*>&, bool)>;
    // The repaint has ended.
    using OnComplete = std::function<void(bool, IBoardCell&)>;
    // Nothing to repaint: the board goes on with its step check.
    using OnFailed = std::function<void(bool)>;

    virtual void Repaint(IBoardCell& cell, IRepaintBoard& board, OnStart onStart, OnComplete onComplete,
                         OnFailed onFailed, bool fromUndo) = 0;

    // The targets of a repaint from the cell; empty when the hero's piece is no plain tile.
    virtual std::vector<IBoardCell*> Targets(IBoardCell& cell, IRepaintBoard& board) const = 0;

    // A piece the paint can take: a plain tile (types below 4).
    static bool IsBaseType(int contentType) { return contentType < 4; }

protected:
    ~IRepaint() = default;
    // Calls onFailed without targets, else onStart, the wave, then onComplete.
    void RunRepaint(IBoardCell& cell, IRepaintBoard& board, const std::vector<IBoardCell*>& targets,
                    OnStart onStart, OnComplete onComplete, OnFailed onFailed, bool fromUndo);
};
