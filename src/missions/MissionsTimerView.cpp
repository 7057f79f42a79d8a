/*
 * Drives a countdown label with one tween that moves timeLeft to zero and rewrites the text at
 * each step. StartTimer shows the label and starts the tween; its end clears the running flag and
 * raises Complete, but does not hide the label.
 */
#include "missions/MissionsTimerView.h"

#include "foundation/FloatExtension.h"
#include "text/Text.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/TweenEase.h"
#include "engine/Tweens.h"

namespace Missions {

void MissionsTimerView::Start() {
    if (engine::GameObject* icon = timerIcon.get())
        timerIconRenderer = icon->GetComponent<engine::SpriteRenderer>();
}

void MissionsTimerView::OnDestroy() {
    // The tween's callbacks capture this, so it must not outlive the component.
    tween.Kill();
    isTimerEnabled = false;
}

void MissionsTimerView::StartTimer(float seconds) {
    if (isTimerEnabled)
        return;
    isTimerEnabled = true;
    Show();
    timeLeft = seconds;
    WriteTimeLeft();
    // Linear over the given seconds, so the value falls by one a second: 90 reads 60 after 30
    // seconds.
    tween = engine::Tweens::ToFloat([this] { return timeLeft; },
                                    [this](float value) {
                                        timeLeft = value;
                                        WriteTimeLeft();
                                    },
                                    0, seconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this] {
                    // Flag and tween are cleared before Complete goes out, so that a handler can
                    // start the next countdown; a Kill after it would stop that new tween.
                    isTimerEnabled = false;
                    tween.Kill();
                    Complete.SafeInvoke();
                });
}

void MissionsTimerView::WriteTimeLeft() {
    if (Marvolt::Text* text = timerText.get())
        text->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(timeLeft));
}

void MissionsTimerView::Show() { SetShown(true); }

void MissionsTimerView::Hide() { SetShown(false); }

void MissionsTimerView::SetShown(bool shown) {
    if (Marvolt::Text* text = timerText.get())
        text->SetShown(shown);
    // Show can be called before Start has run, so the renderer is looked up here as well.
    if (!timerIconRenderer)
        if (engine::GameObject* icon = timerIcon.get())
            timerIconRenderer = icon->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* icon = timerIconRenderer.get())
        icon->SetEnabled(shown);
}

} // namespace Missions
