/*
 * Decides when an undo may go ahead unasked.
 */
#include "screens/UseUndoDialog.h"

#include "settings/Settings.h"
#include "store/Store.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UseUndoDialog, PopupRegisterAttribute(PopupID::UseUndoDialog))

namespace Marvolt::Brickmoor {

bool UseUndoDialog::IsSkip() const {
    // With confirmations off but no Undo available this is false, so the dialog still opens
    // instead of running its yes.
    return !Settings::Instance().ShowDialog() && Store::Instance().IsUndoAvailable();
}

void UseUndoDialog::Skip(UI::ViewParamPtr viewParam) { RunPositive(viewParam); }

} // namespace Marvolt::Brickmoor
