#pragma once
// The kind of step an undo takes back.

#include "board/ProgressOperationType.h"

class UndoEventArgs {
public:
    ProgressOperationType operationType = ProgressOperationType::Null;

    explicit UndoEventArgs(ProgressOperationType operationType) : operationType(operationType) {}
};
