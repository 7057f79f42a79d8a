#pragma once
// A one-shot delay on the tween clock (the game's scaled frame time): after its seconds it
// raises OnComplete once. For short visual delays that should follow the frame clock, not
// the wall-time countdowns of the global tick.
//
// A Timer is a handle: copies name the same delay, and a started delay runs to its end
// whether or not a handle is kept, so Strart can be fired and forgotten.

#include "engine/Tween.h"
#include "foundation/Event.h"

#include <functional>
#include <memory>

namespace Marvolt {

class Timer {
public:
    using Action = std::function<void()>;

    // The delay does not run until Start. onComplete may be empty.
    Timer(float seconds, Action onComplete);

    // Starts the delay; ignored while it runs or once it has ended.
    void Start();
    // Makes a delay and starts it.
    static Timer Strart(float seconds, Action onComplete);

    // Rests the tweened value at 0, raises OnComplete and clears it.
    void Complete();
    // Ends the delay now: the callback, if not raised yet, runs once, at once.
    void Stop();

    Event<>& OnComplete();
    float seconds() const;
    // The tweened value: from 0 towards 1 while the delay runs, 0 at rest.
    float tweenValue() const;
    // The running tween; reads as ended when the delay is not running.
    engine::Tween tween() const;
    bool IsRunning() const;

private:
    struct State;
    static void CompleteState(State& state);
    std::shared_ptr<State> state_;
};

} // namespace Marvolt
