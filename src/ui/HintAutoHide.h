#pragma once
// A hint that is on as soon as it is made visible and goes off at the next release of a
// pointer button anywhere. Its flag keeps reading true for half a second after it has gone.

#include "engine/Routine.h"
#include "engine/RunState.h"
#include "ui/Hint.h"

struct HintAutoHideRun {
    engine::RoutineHandle _hiding;
};

class HintAutoHide : public Hint, private engine::RunState<HintAutoHideRun> {
public:
    static constexpr float HideDelaySeconds = 0.5f;

    HintAutoHide() = default;
    HintAutoHide(const HintAutoHide&) = default;

    void SetIsVisible(bool value) override;

    void Awake() override;
    void Update() override;

private:
    static engine::Routine HideLater(engine::Ref<HintAutoHide> hint);
};
