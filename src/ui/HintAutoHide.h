#pragma once
// A hint that is on as soon as it is made visible and goes off at the next release of a
// pointer button anywhere. Its flag keeps reading true for half a second after it has gone.

#include "engine/Routine.h"
#include "ui/Hint.h"

class HintAutoHide : public Hint {
public:
    static constexpr float HideDelaySeconds = 0.5f;

    HintAutoHide() = default;
    HintAutoHide(const HintAutoHide& other) : Hint(other) {}

    void SetIsVisible(bool value) override;

    void Awake() override;
    void Update() override;

private:
    static engine::Routine HideLater(engine::Ref<HintAutoHide> hint);
    engine::RoutineHandle _hiding;
};
