/*
 * Keeps the tick box, the drawn tick and the stored setting in step. Open loads the box from the
 * setting, and each later change of the box is written back through the listener added in Awake.
 */
#include "screens/UseConsumableDialog.h"

#include "engine/Rendering.h"
#include "screens/UISideGameplay.h"
#include "settings/Settings.h"
#include "ui/Checkbox.h"
#include "ui/DialogData.h"
#include "ui/PopupSettings.h"

namespace Marvolt::Brickmoor {

void UseConsumableDialog::Awake() {
    DialogBase::Awake();
    if (!CheckBox)
        return;
    engine::Ref<UseConsumableDialog> self(this);
    CheckBox->OnChecked.Add(
        [self](bool state) {
            // The setting is the reverse of the box: ticked (true) stores ShowDialog false. It is
            // stored even if the dialog is gone; only the drawing needs self.
            Settings::Instance().SetShowDialog(!state);
            if (self)
                self->ShowTick(state);
        },
        this);
}

void UseConsumableDialog::Open(UI::ViewParamPtr viewParam) {
    if (Settings)
        Settings->SetChecked();
    DialogBase::Open(viewParam);
    if (HidesCancelButton())
        if (UISideGameplay* hud = UISideGameplay::Instance())
            hud->HideCancelBoardAttentionButton();
    // Before :: the compiler looks up only types and namespaces, so this Settings is the class,
    // not the popup's look member used above.
    const bool ticked = !Settings::Instance().ShowDialog();
    if (CheckBox)
        CheckBox->Initialize(ticked);
    ShowTick(ticked);
}

void UseConsumableDialog::ShowTick(bool ticked) {
    if (Tick)
        Tick->SetEnabled(ticked);
}

void UseConsumableDialog::RunPositive(const UI::ViewParamPtr& viewParam) {
    if (viewParam && viewParam->Dialog() && viewParam->Dialog()->ClickPositive)
        viewParam->Dialog()->ClickPositive();
}

void UseConsumableDialog::RunSkip(const UI::ViewParamPtr& viewParam) {
    if (viewParam && viewParam->Dialog() && viewParam->Dialog()->OnSkip)
        viewParam->Dialog()->OnSkip();
}

} // namespace Marvolt::Brickmoor
