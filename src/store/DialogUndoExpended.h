#pragma once
// The Undo booster's expended popup: a bought Undo is only credited; only the caller's continuation
// uses it.

#include "store/ConsumableExpendedDialog.h"

class DialogUndoExpended : public ConsumableExpendedDialog {
public:
    static constexpr const char* TemplateName = "DialogUndoExpended";
    static const ExpendedBooster Traits;

    const ExpendedBooster& Booster() const override { return Traits; }
};
