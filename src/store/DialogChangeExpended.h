#pragma once
// The Change booster's expended popup: a Change granted on a board without a group starts
// Change mode.

#include "store/ConsumableExpendedDialog.h"

class DialogChangeExpended : public ConsumableExpendedDialog {
public:
    static constexpr const char* TemplateName = "DialogChangeExpended";
    static const ExpendedBooster Traits;

    const ExpendedBooster& Booster() const override { return Traits; }

protected:
    void UseReceived() override;
};
