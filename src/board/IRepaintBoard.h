#pragma once
// What a repainting hero needs of the board: its cells and the paint-wave animation, which
// repaints the target tiles to the hero tile's colour.

#include "board/IBoardCell.h"
#include "common/Index.h"

#include <functional>
#include <vector>

class IRepaintBoard {
public:
    // The cell at a position, or null outside the board.
    virtual IBoardCell* GetCell(const Index& index) = 0;
    // Every cell in cell order (rows from the bottom).
    virtual std::vector<IBoardCell*> Cells() = 0;
    // Plays the wave from the hero cell over the targets (the hero tile shrinks after
    // 0.25 s, each target takes the hero tile's colour) and calls complete at its end.
    virtual void PlayPaintWave(IBoardCell& hero, const std::vector<IBoardCell*>& targets,
                               std::function<void()> complete) = 0;

protected:
    ~IRepaintBoard() = default;
};
