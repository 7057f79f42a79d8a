#pragma once
// The kinds of a saved step.

#include "foundation/Nrbf.h"

enum class ProgressOperationType {
    Null = 0,
    Destroy = 1,
    Matching = 2,
    Shuffle = 3,
    Repaint = 4,
    Building24LevelDestroy = 5,
    // A Change booster's swap of two neighbouring pieces.
    Change = 6
};
NRBF_ENUM(ProgressOperationType, "ProgressOperationType")
