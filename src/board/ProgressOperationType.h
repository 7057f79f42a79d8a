#pragma once
// The kinds of a saved step.

enum class ProgressOperationType {
    Null = 0,
    Destroy = 1,
    Matching = 2,
    Shuffle = 3,
    Repaint = 4,
    Building24LevelDestroy = 5
};
