/*
 * Defines the shared direction offsets, the row steps that check a range, and the text form; rows
 * grow upwards, so up adds to y.
 */
#include "common/Index.h"

const Index Index::zero(0, 0);
const Index Index::up(0, 1);
const Index Index::down(0, -1);
const Index Index::left(-1, 0);
const Index Index::right(1, 0);
const Index Index::upperLeft(-1, 1);
const Index Index::upperRight(1, 1);
const Index Index::bottomLeft(-1, -1);
const Index Index::bottomRight(1, -1);

std::optional<Index> Index::GetUpStep(int step, int minRange, int maxRange) const {
    int row = y + step;
    // The upper bound is exclusive: in range 0 to 5, row 3 stepped by 1 gives 4, by 2 none.
    if (row >= minRange && row < maxRange)
        return Index(x, row);
    return std::nullopt;
}

std::optional<Index> Index::GetDownStep(int step, int minRange, int maxRange) const {
    int row = y - step;
    if (row >= minRange && row < maxRange)
        return Index(x, row);
    return std::nullopt;
}

std::string Index::ToString() const { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }
