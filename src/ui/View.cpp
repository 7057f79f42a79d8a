/*
 * Provides the bookkeeping screens share as they open and close, plus an animation helper that
 * reports its end. Open and Close only start a phase; a derived screen plays its animation and
 * calls OnOpen or OnClose when that ends. The state field is not written here.
 */
#include "ui/View.h"

#include "engine/AnimationAnimator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Tweens.h"
#include "ui/PopupManager.h"

#include <utility>

namespace Marvolt::UI {

void View::Open(ViewParamPtr viewParam) {
    param = std::move(viewParam);
    OnOpening();
}

void View::OnOpen() {
    // The completion runs before isOpened changes, so a callback still reads the old value;
    // OnClose keeps the same order.
    OnOpenCompleteEvent();
    isOpened = true;
    OnOpened();
}

void View::Close() {
    OnOpenCompleteReset();
    OnClosing();
}

void View::OnClose() {
    ViewParam::RunOnce(onCloseComplete_);
    isOpened = false;
    OnClosed();
}

// Unlike OnBackPressed, asks neither the chest check nor CanCloseOpen.
void View::Finish() { Back(); }

void View::OnBackPressed() {
    if (PopupManager::IsChest() || !CanCloseOpen())
        return;
    Back();
}

void View::OnFocus(bool) {}

void View::AddOnOpenComplete(Callback callback) { ViewParam::Combine(onOpenComplete_, std::move(callback)); }

void View::AddOnCloseComplete(Callback callback) {
    ViewParam::Combine(onCloseComplete_, std::move(callback));
}

void View::OnOpenCompleteEvent() { ViewParam::RunOnce(onOpenComplete_); }

void View::OnOpenCompleteReset() { onOpenComplete_ = nullptr; }

void View::OnCloseCompleteReset() { onCloseComplete_ = nullptr; }

void View::PlayAnimatorTrigger(const std::string& trigger, Callback done) {
    engine::Ref<View> self(this);
    // If a show takes 1 and the hide after it takes 2, the show's end finds that 1 no longer
    // matches and its done is dropped.
    int played = ++animation_;
    engine::Animator* animator = gameObject() ? gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!animator || animator->controller.empty()) {
        engine::Log::Warning("Animator is missing");
        engine::Tweens::DelayedCall(0, [self, played, done = std::move(done)] {
            if (self && self->animation_ == played && done)
                done();
        });
        return;
    }
    // The state left by the trigger may still end in the frame the trigger is taken; only
    // the end of another state counts.
    std::string from = animator->currentState();
    auto pending = std::make_shared<Callback>(std::move(done));
    animator->SetStateEndHandler([self, played, from, pending](const std::string& ended) {
        if (ended == from || !*pending)
            return;
        // Taken out and cleared before it runs, so a further state end finds nothing to run.
        Callback run = std::move(*pending);
        *pending = nullptr;
        if (self && self->animation_ == played)
            run();
    });
    animator->SetTrigger(trigger);
}

} // namespace Marvolt::UI
