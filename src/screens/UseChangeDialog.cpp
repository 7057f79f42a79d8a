#include "screens/UseChangeDialog.h"

#include "screens/BoosterDialogRules.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UseChangeDialog, PopupRegisterAttribute(PopupID::UseChangeDialog))

namespace Marvolt::Brickmoor {

bool UseChangeDialog::IsSkip() const { return BoosterDialogRules::IsChangeDialogSkipped(); }

void UseChangeDialog::Skip(UI::ViewParamPtr viewParam) { RunPositive(viewParam); }

} // namespace Marvolt::Brickmoor
