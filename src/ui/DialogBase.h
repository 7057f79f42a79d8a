#pragma once
// A popup with a yes and a no button. The dialog's data gives the two answers' callbacks; the
// first click of either button decides the result, which runs once after the dialog has
// closed (by then the next queued popup has started to open). A dialog closed without a
// choice (back, a tap outside) runs its negative callback.

#include "engine/Ref.h"
#include "ui/TwoButtonPopup.h"

class TouchItem;

namespace Marvolt::UI {

class DialogBase : public TwoButtonPopup {
public:
    // The answers: each records its choice (first), goes back, then plays its click.
    engine::Ref<TouchItem> positiveButton;
    engine::Ref<TouchItem> negativeButton;
    Callback PositiveCallback;
    Callback NegativeCallback;
    Callback ResultCallback;

    // Connects the buttons' clicks to OnClickPositiveButton and OnClickNegativeButton, ahead
    // of every handler added before the first frame.
    void Awake() override;
    void Open(ViewParamPtr viewParam) override;
    void OnClose() override;
    // Runs the dialog data's OnSkip.
    void Skip(ViewParamPtr viewParam) override;

    virtual void OnClickPositiveButton();
    virtual void OnClickNegativeButton();

protected:
    // Both buttons go back with the click effect; the positive one with "click", the negative
    // one with "click_back".
    void DeclareMarkedFields(MarkedFields& fields) override;

private:
    // Set by the first click after an open; a later click leaves the result alone, even when
    // the chosen answer has no callback.
    bool decided_ = false;
};

} // namespace Marvolt::UI
