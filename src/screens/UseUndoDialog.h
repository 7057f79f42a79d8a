#pragma once
// The confirmation of an undo, opened by the HUD's Undo entry. It is skipped only while
// confirmations are off and an Undo is owned, and then runs its yes at once; a tap outside
// closes it as a no, and it leaves the HUD's cancel-attention button as it is.

#include "screens/UseConsumableDialog.h"

namespace Marvolt::Brickmoor {

class UseUndoDialog : public UseConsumableDialog {
public:
    bool IsSkip() const override;
    void Skip(UI::ViewParamPtr viewParam) override;
    bool HidesCancelButton() const override { return false; }
};

} // namespace Marvolt::Brickmoor
