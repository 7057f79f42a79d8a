#pragma once
// The confirmation of a destroy, opened by the cell the player picked in Destroy mode. It is
// skipped while the Destroy confirmation is skipped (the settings' rule); its skip runs the
// cell's own skip handling.

#include "screens/UseConsumableDialog.h"

namespace Marvolt::Brickmoor {

class UseDestroyDialog : public UseConsumableDialog {
public:
    bool IsSkip() const override;
};

} // namespace Marvolt::Brickmoor
