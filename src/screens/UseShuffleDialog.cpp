/*
 * Binds the shuffle confirmation to its own skip setting.
 */
#include "screens/UseShuffleDialog.h"

#include "settings/Settings.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UseShuffleDialog, PopupRegisterAttribute(PopupID::UseShuffleDialog))

namespace Marvolt::Brickmoor {

bool UseShuffleDialog::IsSkip() const { return Settings::Instance().IsShuffleDialogSkipped(); }

void UseShuffleDialog::Skip(UI::ViewParamPtr viewParam) {
    // OnSkip runs before ClickPositive, so its work is done when the shuffle's yes starts; either
    // may be absent.
    RunSkip(viewParam);
    RunPositive(viewParam);
}

} // namespace Marvolt::Brickmoor
