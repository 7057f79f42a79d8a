/*
 * Registers itself under PopupID::Dialog and copies the message from the dialog data to the label
 * at open. Without data or a label it writes nothing.
 */
#include "ui/Dialog.h"

#include "engine/Log.h"
#include "text/Text.h"
#include "ui/ScreenRegistry.h"

BRICKMOOR_SCREEN(Marvolt::UI::Dialog, PopupRegisterAttribute(PopupID::Dialog))

namespace Marvolt::UI {

void Dialog::Start() {
    if (!message)
        engine::Log::Warning("Message is missing");
    DialogBase::Start();
}

void Dialog::Open(ViewParamPtr viewParam) {
    // The base runs OnOpened, so the message written below replaces any text that callback gave
    // the label.
    DialogBase::Open(viewParam);
    if (viewParam && viewParam->Dialog() && message)
        message->SetTextValue(viewParam->Dialog()->Message);
}

} // namespace Marvolt::UI
