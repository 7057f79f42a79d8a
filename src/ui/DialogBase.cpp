/*
 * Carries a dialog's answer from click to close. Open stores the two callbacks, a click only
 * copies one into ResultCallback, and OnClose runs it, so no answer runs while the dialog is still
 * open. OnClose also resets the state for the next open.
 */
#include "ui/DialogBase.h"

#include "ui/TouchItem.h"

#include <utility>

namespace Marvolt::UI {

void DialogBase::Awake() {
    Popup::Awake();
    // The lambdas call virtual methods, so a derived dialog's overrides get the clicks.
    WireAnswers(
        positiveButton.get(), negativeButton.get(), [this] { OnClickPositiveButton(); },
        [this] { OnClickNegativeButton(); });
}

void DialogBase::DeclareMarkedFields(MarkedFields& fields) {
    MarkAnswers(fields, positiveButton, negativeButton, true);
    Popup::DeclareMarkedFields(fields);
}

void DialogBase::Open(ViewParamPtr viewParam) {
    Popup::Open(viewParam);
    if (!viewParam || !viewParam->Dialog())
        return;
    const auto& data = viewParam->Dialog();
    if (Settings) {
        Settings->SetMentorAlign(data->Align);
        Settings->SetMentorEmotion(data->Emotion);
    }
    PositiveCallback = data->ClickPositive;
    NegativeCallback = data->ClickNegative;
    // Runs last, when the mentor settings and both answers are already in place.
    if (data->OnOpened)
        data->OnOpened();
}

void DialogBase::OnClose() {
    Popup::OnClose();
    // Everything is taken before anything runs, so that a callback that opens this dialog
    // again keeps the answers of that new open.
    Callback result = std::move(ResultCallback);
    Callback negative = std::move(NegativeCallback);
    bool decided = decided_;
    ResultCallback = nullptr;
    PositiveCallback = nullptr;
    NegativeCallback = nullptr;
    decided_ = false;
    // A chosen answer without a callback runs nothing; only a close without a choice falls back to
    // the negative one.
    if (decided) {
        if (result)
            result();
    } else if (negative) {
        negative();
    }
}

void DialogBase::Skip(ViewParamPtr viewParam) {
    if (viewParam && viewParam->Dialog() && viewParam->Dialog()->OnSkip)
        viewParam->Dialog()->OnSkip();
}

void DialogBase::OnClickPositiveButton() {
    if (decided_)
        return;
    // Set apart from ResultCallback, since an empty callback could not tell "chosen" from "not
    // chosen".
    decided_ = true;
    ResultCallback = PositiveCallback;
}

void DialogBase::OnClickNegativeButton() {
    if (decided_)
        return;
    decided_ = true;
    ResultCallback = NegativeCallback;
}

} // namespace Marvolt::UI
