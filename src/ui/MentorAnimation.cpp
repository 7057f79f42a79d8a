/*
 * Plays the mentor's appear and disappear through animator triggers and tells listeners when each
 * has ended. Awake finds the animator and hooks its two end events, so it has to run before
 * PlayOpen and PlayClose. On opening the blur comes before the trigger; on closing it is released
 * after the animation.
 */
#include "ui/MentorAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/Blur.h"
#include "ui/ViewParam.h"

#include <utility>

namespace Marvolt::UI {

void MentorAnimation::AddOnPlayOpenComplete(Callback callback) {
    ViewParam::Combine(OnPlayOpenComplete, std::move(callback));
}

void MentorAnimation::AddOnPlayCloseComplete(Callback callback) {
    ViewParam::Combine(OnPlayCloseComplete, std::move(callback));
}

void MentorAnimation::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Warning("Animator is missing");
        return;
    }
    // The handlers hold a checked reference instead of this, because they stay with the animator
    // and may fire when the component is gone.
    engine::Ref<MentorAnimation> self(this);
    animator->AddEventHandler("OnAnimationOpenComplete", [self] {
        if (self)
            self->OnAnimationOpenComplete();
    });
    animator->AddEventHandler("OnAnimationCloseComplete", [self] {
        if (self)
            self->OnAnimationCloseComplete();
    });
}

void MentorAnimation::PlayOpen() {
    if (!animator) {
        engine::Log::Error("Animator is missing");
        return;
    }
    engine::Ref<MentorAnimation> self(this);
    auto appear = [self] {
        // Tested again here, since the blur may call back later than PlayOpen's own check.
        if (self && self->animator)
            self->animator->SetTrigger("appear");
    };
    if (Blur* blur = Blur::Scene())
        blur->StartEffect(BlurLayer::Window, appear);
    else
        appear();
}

void MentorAnimation::PlayClose() {
    if (!animator) {
        engine::Log::Error("Animator is missing");
        return;
    }
    animator->SetTrigger("disappear");
}

void MentorAnimation::OnAnimationOpenComplete() { ViewParam::RunOnce(OnPlayOpenComplete); }

void MentorAnimation::OnAnimationCloseComplete() {
    engine::Ref<MentorAnimation> self(this);
    auto done = [self] {
        if (self)
            ViewParam::RunOnce(self->OnPlayCloseComplete);
    };
    // With no blur in the scene the callbacks run at once, so closing completes either way.
    if (Blur* blur = Blur::Scene())
        blur->StopEffect(BlurLayer::Window, done);
    else
        done();
}

} // namespace Marvolt::UI
