#pragma once
// The confirmation of a shuffle, opened by the HUD's Shuffle flow. It is skipped while the
// Shuffle confirmation is skipped (the settings' rule); its skip runs the dialog data's skip
// callback when there is one, then its yes.

#include "screens/UseConsumableDialog.h"

namespace Marvolt::Brickmoor {

class UseShuffleDialog : public UseConsumableDialog {
public:
    bool IsSkip() const override;
    void Skip(UI::ViewParamPtr viewParam) override;
};

} // namespace Marvolt::Brickmoor
