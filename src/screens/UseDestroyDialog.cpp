#include "screens/UseDestroyDialog.h"

#include "screens/BoosterDialogRules.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UseDestroyDialog, PopupRegisterAttribute(PopupID::UseDestroyDialog))

namespace Marvolt::Brickmoor {

bool UseDestroyDialog::IsSkip() const { return BoosterDialogRules::IsDestroyDialogSkipped(); }

} // namespace Marvolt::Brickmoor
