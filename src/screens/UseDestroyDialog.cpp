/*
 * Binds the destroy confirmation to its own skip setting; unlike its Change and Shuffle siblings
 * it overrides no Skip.
 */
#include "screens/UseDestroyDialog.h"

#include "settings/Settings.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UseDestroyDialog, PopupRegisterAttribute(PopupID::UseDestroyDialog))

namespace Marvolt::Brickmoor {

bool UseDestroyDialog::IsSkip() const { return Settings::Instance().IsDestroyDialogSkipped(); }

} // namespace Marvolt::Brickmoor
