#pragma once
// The Destroy booster's events of a cell: the cell and, once the piece has vanished, the
// picture it showed.

#include "engine/Ref.h"

#include <string>

namespace Marvolt::Brickmoor {

class Cell;

class BuildDestroyEventArgs {
public:
    engine::Ref<Cell> cell;
    std::string spriteName;

    explicit BuildDestroyEventArgs(Cell* cell);
    BuildDestroyEventArgs(Cell* cell, std::string spriteName);
};

} // namespace Marvolt::Brickmoor
