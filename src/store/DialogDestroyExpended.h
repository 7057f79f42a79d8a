#pragma once
// The Destroy booster's expended popup: a Destroy granted on a board without a group starts
// Destroy mode.

#include "store/ConsumableExpendedDialog.h"

class DialogDestroyExpended : public ConsumableExpendedDialog {
public:
    static constexpr const char* TemplateName = "DialogDestroyExpended";
    static const ExpendedBooster Traits;

    const ExpendedBooster& Booster() const override { return Traits; }

protected:
    void UseReceived() override;
};
