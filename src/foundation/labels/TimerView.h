#pragma once
// A self-contained countdown label: counts a number of seconds down to zero on the tween
// clock and shows the whole seconds left as "HH:MM:SS", the hours in total (25 hours
// left read "25:00:00"), then raises OnComplete.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <chrono>
#include <string>

namespace Marvolt {

class Text;

class TimerView : public engine::Component {
public:
    // Ignored while the view runs. Shows the label and counts seconds down to 0 linearly
    // over seconds of tween time, updating the label at every step.
    void StartTimer(float seconds);
    // Stops the count where it is, without OnComplete.
    void ForceStop();
    // Switch the label's renderer on or off.
    void Show();
    void Hide();

    bool IsRunning() const { return isEnabled; }
    // The text the view shows now (kept also while no label is attached).
    const std::string& TimeText() const { return timeText; }

    Event<> OnComplete;
    // The label; found on the same scene object when not set.
    engine::Ref<Text> timerText;
    float timeLeft = 0;
    int timeLeftInt = 0;
    std::chrono::seconds timeLeftTimeSpan{0};
    bool isEnabled = false;
    engine::Tween tween;

    void Awake() override;
    void OnDestroy() override;

private:
    // The label, looked up on this object when not set; warns once when there is none.
    Text* Label();
    void Refresh();
    void Finish();

    std::string timeText;
    bool missingReported = false;
};

} // namespace Marvolt
