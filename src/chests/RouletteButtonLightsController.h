#pragma once
// The ring of lights on a roulette button: two lights lit for every free spin left (the
// first 2 x n of the ring), the rest unlit. While any is lit they blink for 3 s, then rest
// for a whole number of seconds drawn from 20-29 (a countdown on the global tick) and blink
// again. The ring is set afresh when it is made, at every game start and at every change of
// the free spins.

#include "chests/RouletteLight.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "foundation/TickTimer.h"

#include <memory>
#include <vector>

struct RouletteButtonLightsState {
    int lastCount = -1;
    std::unique_ptr<Marvolt::TickTimer> pause;
    Marvolt::HandlerId countHandler = 0, gameHandler = 0;
};

class RouletteButtonLightsController : public engine::Component,
                                       public engine::RunState<RouletteButtonLightsState> {
public:
    // The blinking's length and the rest between two blinkings, in seconds.
    static constexpr float BlinkSeconds = 3;
    static constexpr int MinPause = 20, MaxPause = 29;

    // The ring, in the designer's order.
    std::vector<engine::Ref<RouletteLight>> RouletteLights;

    void Start() override;
    void OnDestroy() override;

    // Lights 2 x count lights and starts the blinking when any is lit.
    void Refresh(int count);
    int LitCount() const;
    // Resting between two blinkings.
    bool Resting() const { return pause != nullptr; }

    // Puts a ring of count lights, scaled by lightScale, round a button's centre at the
    // radius (world units), drawn just above the button's picture.
    static RouletteButtonLightsController* Build(engine::GameObject* button, float radius, float lightScale,
                                                 int count = 6);

private:
    void Blink();
    void StopAll();
};
