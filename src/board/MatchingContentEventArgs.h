#pragma once
// A cell takes part in a merge: the group it belongs to.

#include "engine/Ref.h"

#include <vector>

namespace Marvolt::Brickmoor {
class Cell;
}

class MatchingContentEventArgs {
public:
    std::vector<engine::Ref<Marvolt::Brickmoor::Cell>> cells;
};
