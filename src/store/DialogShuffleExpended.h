#pragma once
// The Shuffle booster's expended popup: a Shuffle granted on a board without a group shuffles it.

#include "store/ConsumableExpendedDialog.h"

class DialogShuffleExpended : public ConsumableExpendedDialog {
public:
    static constexpr const char* TemplateName = "DialogShuffleExpended";
    static const ExpendedBooster Traits;

    const ExpendedBooster& Booster() const override { return Traits; }

protected:
    void UseReceived() override;
};
