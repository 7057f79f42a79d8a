/*
 * Asks the player to confirm leaving the game. Build makes the object with its two buttons and
 * hands them to the component; Awake then connects each button to its click handler, and OnDestroy
 * takes the handlers off again. A click acts only while the popup is open: one answer quits the
 * platform's application, the other finishes the popup.
 */
#include "screens/ExitDialogPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "foundation/PoolObjects.h"
#include "ui/MarkedFields.h"
#include "ui/MentorEmotion.h"
#include "ui/PopupSettings.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

BRICKMOOR_SCREEN(ExitDialogPopup, PopupRegisterAttribute(PopupID::ExitDialog, true))

void ExitDialogPopup::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    MarkAnswers(fields, positiveButton, negativeButton, false);
    Popup::DeclareMarkedFields(fields);
}

void ExitDialogPopup::Awake() {
    Popup::Awake();
    if (!positiveButton)
        engine::Log::Warning("Positive button is missing");
    WireAnswers(
        positiveButton.get(), negativeButton.get(), [this] { OnClickPositiveButton(); },
        [this] { OnClickNegativeButton(); });
}

void ExitDialogPopup::OnDestroy() {
    // The click handlers capture this popup as a plain pointer, so they have to come off the
    // buttons before it is gone.
    UnwireAnswers(positiveButton.get(), negativeButton.get());
    Popup::OnDestroy();
}

void ExitDialogPopup::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The emotion is set before the base class opens the popup, so the opening already finds the
    // new look. Without settings the popup still opens, with the look it has.
    if (PopupSettings* look = Settings.get())
        look->SetMentorEmotion(MentorEmotion::Panic);
    Popup::Open(std::move(viewParam));
}

void ExitDialogPopup::OnClickPositiveButton() {
    if (!IsOpen())
        return;
    engine::Log::Info("The player quits the game from the exit popup");
    engine::Platform::Quit();
}

void ExitDialogPopup::OnClickNegativeButton() {
    if (IsOpen())
        Finish();
}

engine::GameObject* ExitDialogPopup::Build(engine::Transform* parent) {
    using Marvolt::UI::ScreenFrames;
    // The root starts inactive and is switched on at the end, because Awake reads both button
    // fields and they are filled only after the component has been added.
    auto* root = engine::GameObject::Create("ExitDialog", parent, false);
    Marvolt::UI::TemplateParts::Label(Marvolt::UI::TemplateParts::Child(root, "Message", {0, 4.05f, -0.1f}),
                                      0.58f, {74, 52, 40, 255}, 20, 9.0f, "dialog_message_exit", "Popup");
    TouchItem* yes = ScreenFrames::AnswerButton(root, "PositiveButton", "UI/button_green", "dialog_yes",
                                                {2.35f, 1.3f, -0.1f});
    TouchItem* no = ScreenFrames::AnswerButton(root, "NegativeButton", "UI/button_red", "dialog_no",
                                               {-2.35f, 1.3f, -0.1f});
    auto* popup = root->AddComponent<ExitDialogPopup>();
    popup->positiveButton = yes;
    popup->negativeButton = no;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void ExitDialogPopup::Register() {
    Marvolt::PoolObjects::RegisterTemplate("ExitDialog",
                                           [](engine::Transform* parent) { return Build(parent); });
}
