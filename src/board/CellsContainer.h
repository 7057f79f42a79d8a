#pragma once
// One merge group of the board (or a single cell) and the level it would reach if merged.

#include "board/IBoardCell.h"

#include <vector>

class CellsContainer {
public:
    std::vector<IBoardCell*> cells;
    int level = 0; // 0 until computed
};
