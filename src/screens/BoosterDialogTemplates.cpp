/*
 * Builds the booster use dialogs from one shared layout, in which only the question and the dialog
 * component depend on the popup id. Register hands the pool a builder for each id, and the pool's
 * call then leads to Build, which makes the parts, adds the matching component and fills its
 * references.
 */
#include "screens/BoosterDialogTemplates.h"

#include "engine/Physics.h"
#include "foundation/PoolObjects.h"
#include "screens/UseChangeDialog.h"
#include "screens/UseDestroyDialog.h"
#include "screens/UseShuffleDialog.h"
#include "screens/UseUndoDialog.h"
#include "text/Text.h"
#include "ui/Checkbox.h"
#include "ui/PopupID.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <iterator>

namespace Marvolt::Brickmoor {

namespace {

using UI::TemplateParts::Child;
using UI::TemplateParts::Label;
using UI::TemplateParts::Picture;
using UI::TemplateParts::Sliced;
using UI::TemplateParts::TouchArea;

// The ids that Register offers and Build accepts. A new dialog needs an entry here and a case in
// both switches below.
constexpr PopupID Ids[] = {PopupID::UseDestroyDialog, PopupID::UseUndoDialog, PopupID::UseShuffleDialog,
                           PopupID::UseChangeDialog};

template <class T> T* AddDialog(engine::GameObject* root) { return root->AddComponent<T>(); }

UseConsumableDialog* AddFor(PopupID id, engine::GameObject* root) {
    switch (id) {
    case PopupID::UseDestroyDialog:
        return AddDialog<UseDestroyDialog>(root);
    case PopupID::UseUndoDialog:
        return AddDialog<UseUndoDialog>(root);
    case PopupID::UseShuffleDialog:
        return AddDialog<UseShuffleDialog>(root);
    // The default stands for UseChangeDialog. Build has already turned away ids outside the list,
    // so no other id ends up here.
    default:
        return AddDialog<UseChangeDialog>(root);
    }
}

// Keep the cases in step with AddFor, or a dialog would ask another booster's question.
const char* MessageKey(PopupID id) {
    switch (id) {
    case PopupID::UseDestroyDialog:
        return "dialog_destroy_build";
    case PopupID::UseUndoDialog:
        return "dialog_undo_use";
    case PopupID::UseShuffleDialog:
        return "dialog_shuffle_use";
    default:
        return "dialog_change_use";
    }
}

} // namespace

void BoosterDialogTemplates::Register() {
    for (PopupID id : Ids)
        PoolObjects::RegisterTemplate(ToString(id),
                                      [id](engine::Transform* parent) { return Build(id, parent); });
}

engine::GameObject* BoosterDialogTemplates::Build(PopupID id, engine::Transform* parent) {
    // This check has to come before the switches, which would treat an unknown id as the Change
    // dialog.
    if (std::find(std::begin(Ids), std::end(Ids), id) == std::end(Ids))
        return nullptr;
    auto* root = engine::GameObject::Create(ToString(id), parent, false);
    auto* message = Label(Child(root, "Message", {0, 4.75f, -0.1f}), 0.58f, {74, 52, 40, 255}, 20, 9.0f,
                          MessageKey(id), "Popup");
    TouchItem* yes = UI::ScreenFrames::AnswerButton(root, "PositiveButton", "UI/button_green", "dialog_yes",
                                                    {2.35f, 1.3f, -0.1f});
    TouchItem* no = UI::ScreenFrames::AnswerButton(root, "NegativeButton", "UI/button_red", "dialog_no",
                                                   {-2.35f, 1.3f, -0.1f});

    auto [checkbox, tick] = UI::ScreenFrames::TickBox(root, {-3.2f, 2.9f, -0.1f}, 20, {0.6f, 0.02f, -0.05f});
    // The label starts right of the box.
    checkbox->text->anchor = 3;
    checkbox->text->alignment = Alignment::Left;

    // The component is held through its common base, so the same lines wire each of the four
    // dialogs.
    UseConsumableDialog* dialog = AddFor(id, root);
    dialog->message = message;
    dialog->positiveButton = yes;
    dialog->negativeButton = no;
    dialog->CheckBox = checkbox;
    dialog->Tick = tick;
    // Comes after the parts are made, so that they are already under the root when it is put on
    // the layer.
    UI::ScreenFrames::PutOnPopupLayer(root);
    // The root was created inactive, so the dialog becomes active with its references already set.
    root->SetActive(true);
    return root;
}

} // namespace Marvolt::Brickmoor
