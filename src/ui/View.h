#pragma once
// A screen with an open/close life cycle: its state, the parameters of its last open and the
// events raised as it opens and closes. The managers decide when a view opens or closes and
// add their completions to the one-shot OnOpenComplete and OnCloseComplete before they call
// Open or Close; a Close before the open has ended drops the pending open completion.
//
//   Open(param)  -> param kept, Opening
//   OnOpen()     -> OnOpenComplete (once), isOpened, Opened
//   Close()      -> OnOpenComplete dropped, Closing
//   OnClose()    -> OnCloseComplete (once), not isOpened, Closed

#include "foundation/Event.h"
#include "ui/ViewItem.h"
#include "ui/ViewParam.h"
#include "ui/ViewState.h"

#include <functional>
#include <memory>
#include <string>

namespace Marvolt::UI {

using ViewParamPtr = std::shared_ptr<ViewParam>;

class View : public ViewItem {
public:
    using Callback = std::function<void()>;

    Marvolt::Event<> Opening;
    Marvolt::Event<> Opened;
    Marvolt::Event<> Closing;
    Marvolt::Event<> Closed;
    // True from the end of an open to the end of a close.
    bool isOpened = false;
    bool isFocused = false;
    // Written by the managers and transitions, and by a popup as it starts to open.
    ViewState state = ViewState::Close;
    // The parameters of the last Open; kept until the next one.
    ViewParamPtr param;

    // On creation and every frame; nothing in a plain view.
    void Awake() override {}
    void Update() override {}

    virtual void Open(ViewParamPtr viewParam);
    virtual void OnOpen();
    virtual void Close();
    virtual void OnClose();
    virtual void Finish();
    virtual void OnBackPressed();
    virtual void OnFocus(bool focused);

    // Combine a callback into the one-shot completions; each runs once, earlier ones first.
    void AddOnOpenComplete(Callback callback);
    void AddOnCloseComplete(Callback callback);
    void OnOpenCompleteEvent();
    void OnOpenCompleteReset();
    void OnCloseCompleteReset();

    bool IsOpen() const { return state == ViewState::Open; }

    void OnOpening() { Opening.SafeInvoke(); }
    void OnOpened() { Opened.SafeInvoke(); }
    void OnClosing() { Closing.SafeInvoke(); }
    void OnClosed() { Closed.SafeInvoke(); }

protected:
    // Plays the show or hide animation of this view's animator by its trigger and runs done
    // when the state the trigger led to has played to its end. Without an animator (or its
    // controller) the warning "Animator is missing" is logged and done runs at the next
    // frame, so the view still completes. A later trigger cancels the done of an earlier one,
    // so an open cut short by a close never reports its end.
    void PlayAnimatorTrigger(const std::string& trigger, Callback done);

private:
    Callback onOpenComplete_;
    Callback onCloseComplete_;
    int animation_ = 0; // counts the triggers played
};

} // namespace Marvolt::UI
