#include "foundation/Timer.h"

#include "engine/Tweens.h"

#include <utility>

namespace Marvolt {

struct Timer::State {
    float seconds = 0;
    float tweenValue = 0;
    Event<> onComplete;
    bool started = false;
    // Weak, so that the tween (which keeps the state alive while it runs) and the state do
    // not keep each other alive once the tween has ended.
    std::weak_ptr<engine::detail::TweenCore> tween;
};

Timer::Timer(float seconds, Action onComplete) : state_(std::make_shared<State>()) {
    state_->seconds = seconds;
    state_->onComplete.Add(std::move(onComplete));
}

void Timer::Start() {
    State& s = *state_;
    if (s.started)
        return;
    s.started = true;
    std::shared_ptr<State> keep = state_;
    engine::Tween t = engine::Tweens::ToFloat([keep] { return keep->tweenValue; },
                                              [keep](float v) { keep->tweenValue = v; }, 1.0f, s.seconds);
    t.SetEase(engine::Ease::Linear).OnComplete([keep] { CompleteState(*keep); });
    s.tween = t.shared();
}

Timer Timer::Strart(float seconds, Action onComplete) {
    Timer timer(seconds, std::move(onComplete));
    timer.Start();
    return timer;
}

void Timer::CompleteState(State& state) {
    state.tweenValue = 0;
    // Taken out before raising, so a handler that stops the timer again raises nothing.
    Event<> handlers = std::move(state.onComplete);
    state.onComplete.Clear();
    handlers.SafeInvoke();
}

void Timer::Complete() { CompleteState(*state_); }

void Timer::Stop() {
    std::shared_ptr<State> keep = state_;
    keep->started = true; // a delay stopped before its start never starts
    tween().Complete();
    if (keep->onComplete.HasHandlers())
        CompleteState(*keep);
}

Event<>& Timer::OnComplete() { return state_->onComplete; }
float Timer::seconds() const { return state_->seconds; }
float Timer::tweenValue() const { return state_->tweenValue; }
engine::Tween Timer::tween() const { return engine::Tween(state_->tween.lock()); }
bool Timer::IsRunning() const { return tween().IsPlaying(); }

} // namespace Marvolt
