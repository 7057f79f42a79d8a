/*
 * Binds the swap confirmation to its own skip setting; Skip goes straight to the positive callback
 * and leaves the data's OnSkip uncalled.
 */
#include "screens/UseChangeDialog.h"

#include "settings/Settings.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UseChangeDialog, PopupRegisterAttribute(PopupID::UseChangeDialog))

namespace Marvolt::Brickmoor {

bool UseChangeDialog::IsSkip() const { return Settings::Instance().IsChangeDialogSkipped(); }

void UseChangeDialog::Skip(UI::ViewParamPtr viewParam) { RunPositive(viewParam); }

} // namespace Marvolt::Brickmoor
