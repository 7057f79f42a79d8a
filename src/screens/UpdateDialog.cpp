/*
 * Runs a two-button popup whose answers both end in Finish. Build makes the label and buttons,
 * Awake ties the buttons to the click handlers, and OnDestroy unties them. Open takes the mentor's
 * mood and the close callback from the opener's DialogData, so either answer leads to that
 * callback.
 */
#include "screens/UpdateDialog.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "foundation/Links.h"
#include "foundation/PoolObjects.h"
#include "ui/DialogData.h"
#include "ui/MarkedFields.h"
#include "ui/PopupSettings.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

BRICKMOOR_SCREEN(UpdateDialog, PopupRegisterAttribute(PopupID::UpdateDialog))

void UpdateDialog::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    MarkAnswers(fields, buttonUpdate, buttonNotNow, false);
    Popup::DeclareMarkedFields(fields);
}

void UpdateDialog::Awake() {
    Popup::Awake();
    // The lambdas hold a bare this, so OnDestroy has to unwire both buttons before the popup goes
    // away.
    WireAnswers(
        buttonUpdate.get(), buttonNotNow.get(), [this] { ButtonUpdate_Click(); },
        [this] { ButtonNotNow_Click(); });
}

void UpdateDialog::OnDestroy() {
    UnwireAnswers(buttonUpdate.get(), buttonNotNow.get());
    Popup::OnDestroy();
}

void UpdateDialog::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The copy keeps the parameters within reach after viewParam has been moved into Popup::Open;
    // both the parameters and their dialog data may be null.
    Marvolt::UI::ViewParamPtr param = viewParam;
    const std::shared_ptr<Marvolt::UI::DialogData> dialog = param ? param->Dialog() : nullptr;
    if (dialog)
        if (PopupSettings* look = Settings.get())
            look->SetMentorEmotion(dialog->Emotion);
    Popup::Open(std::move(viewParam));
    if (dialog && dialog->OnClose)
        AddOnCloseComplete(dialog->OnClose);
}

// The IsOpen check makes a second tap during the close do nothing, so the store page is not opened
// twice.
void UpdateDialog::ButtonUpdate_Click() {
    if (!IsOpen())
        return;
    if (engine::Platform::platform() == engine::RuntimePlatform::IPhonePlayer)
        Marvolt::Links::Open(Marvolt::LinkPage::IosStore);
    Finish();
}

void UpdateDialog::ButtonNotNow_Click() {
    if (IsOpen())
        Finish();
}

engine::GameObject* UpdateDialog::Build(engine::Transform* parent) {
    using Marvolt::UI::ScreenFrames;
    auto* root = engine::GameObject::Create("UpdateDialog", parent, false);
    Marvolt::UI::TemplateParts::Label(Marvolt::UI::TemplateParts::Child(root, "Message", {0, 4.05f, -0.1f}),
                                      0.58f, {74, 52, 40, 255}, 20, 9.0f, "message_update_available",
                                      "Popup");
    TouchItem* update = ScreenFrames::AnswerButton(root, "ButtonUpdate", "UI/button_green", "update_now",
                                                   {2.35f, 1.3f, -0.1f});
    TouchItem* later = ScreenFrames::AnswerButton(root, "ButtonNotNow", "UI/button_red", "update_later",
                                                  {-2.35f, 1.3f, -0.1f});
    // The popup gets its buttons before the root is activated at the end, so code that activation
    // starts finds both fields filled.
    auto* popup = root->AddComponent<UpdateDialog>();
    popup->buttonUpdate = update;
    popup->buttonNotNow = later;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void UpdateDialog::Register() {
    Marvolt::PoolObjects::RegisterTemplate("UpdateDialog",
                                           [](engine::Transform* parent) { return Build(parent); });
}
