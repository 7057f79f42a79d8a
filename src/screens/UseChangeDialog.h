#pragma once
// The confirmation of a swap, opened by the board when the second cell of a Change is
// picked. It is skipped while the Change confirmation is skipped (the settings' rule), and
// then runs its yes at once.

#include "screens/UseConsumableDialog.h"

namespace Marvolt::Brickmoor {

class UseChangeDialog : public UseConsumableDialog {
public:
    bool IsSkip() const override;
    void Skip(UI::ViewParamPtr viewParam) override;
};

} // namespace Marvolt::Brickmoor
