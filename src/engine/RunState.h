#pragma once
// The run-time state of a component, kept apart from its settings so that the component's
// copy constructor can be the default one: a copy takes every setting (a new one too) and
// starts its run afresh, as the state's defaults say. The component derives from
// RunState<State> with State a plain struct of its run-time fields, which it then reads and
// writes as its own:
//
//     struct ScrollState { bool isPressed = false; float velocity = 0; };
//     class Scroll : public engine::Component, public engine::RunState<ScrollState> {
//     public:
//         Scroll(const Scroll&) = default; // the settings; isPressed false, velocity 0
//         float speed = 1;                 // a setting
//     };

namespace engine {

template <class State> class RunState : public State {
public:
    RunState() = default;
    // A copy starts with the state's defaults.
    RunState(const RunState&) : State() {}
    RunState& operator=(const RunState&) = delete;
    // Back to the state's defaults.
    void ResetRunState() { static_cast<State&>(*this) = State(); }
};

} // namespace engine
