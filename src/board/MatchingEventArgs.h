#pragma once
// A merge begins: the tapped cell and the other cells of its group, before anything moves.
// The cells are weak handles, so a kept argument never points at a cell that is gone.

#include "engine/Ref.h"

#include <vector>

namespace Marvolt::Brickmoor {
class Cell;
}

class MatchingEventArgs {
public:
    engine::Ref<Marvolt::Brickmoor::Cell> cell;
    std::vector<engine::Ref<Marvolt::Brickmoor::Cell>> cells;
};
