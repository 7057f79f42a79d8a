/*
 * Counts down by tweening timeLeft to zero. StartTimer shows the label and starts the tween, each
 * tween update redraws the text through Refresh, and completion goes to Finish. isEnabled marks a
 * running count: StartTimer sets it, Finish and ForceStop clear it.
 */
#include "foundation/labels/TimerView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"
#include "foundation/FloatExtension.h"
#include "text/Text.h"

#include <cmath>

namespace Marvolt {

void TimerView::Awake() {
    if (!timerText && gameObject())
        timerText = gameObject()->GetComponent<Text>();
}

// The tween's callbacks capture this view, so they must not outlive it.
void TimerView::OnDestroy() { tween.Kill(); }

Text* TimerView::Label() {
    if (!timerText && gameObject())
        timerText = gameObject()->GetComponent<Text>();
    if (!timerText && !missingReported) {
        missingReported = true;
        engine::Log::Warning("Text is missing");
    }
    return timerText.get();
}

void TimerView::StartTimer(float seconds) {
    if (isEnabled)
        return;
    isEnabled = true;
    Show();
    // Set before Refresh and the tween, which both read it.
    timeLeft = seconds;
    Refresh();
    tween = engine::Tweens::ToFloat([this] { return timeLeft; }, [this](float value) { timeLeft = value; },
                                    0.0f, seconds);
    // The tween targets the view, so it ends silently with it.
    tween.SetEase(engine::Ease::Linear).SetTarget(this).OnUpdate([this] { Refresh(); }).OnComplete([this] {
        Finish();
    });
}

void TimerView::ForceStop() {
    tween.Kill();
    isEnabled = false;
}

void TimerView::Show() {
    if (Text* label = Label(); label && label->MeshRender())
        label->MeshRender()->SetEnabled(true);
}

void TimerView::Hide() {
    if (Text* label = Label(); label && label->MeshRender())
        label->MeshRender()->SetEnabled(false);
}

void TimerView::Refresh() {
    // Rounds down, so 59.9 seconds left shows as 59 and zero already appears during the last
    // second.
    timeLeftInt = static_cast<int>(std::floor(timeLeft));
    timeLeftTimeSpan = std::chrono::seconds(timeLeftInt);
    timeText = FloatExtension::ToTimeFormat(static_cast<float>(timeLeftInt));
    if (Text* label = Label())
        label->SetTextValue(timeText);
}

void TimerView::Finish() {
    Refresh();
    // Cleared before the event, so a handler can call StartTimer again without being ignored.
    isEnabled = false;
    OnComplete.SafeInvoke();
}

} // namespace Marvolt
