#pragma once
// One light bulb of the roulette's rings (on the wheel and on the roulette buttons): lit
// ("Roulette/light_2") or not ("Roulette/light_1"). A blink dims it a little over half its
// length, swaps the two pictures and brightens it back; while it is asked to keep blinking it
// blinks again with a new length of 0.1-0.2 s after 0.1-0.7 s. Stopped, the blink under way
// ends and the picture of its state comes back. Pooled ("RouletteLight"); going back to the
// pool changes nothing on it.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/IPoolable.h"

#include <string>

struct RouletteLightState {
    bool animating = false;
    bool keepAnimating = false;
    bool lit = false;
};

class RouletteLight : public engine::Component,
                      public Marvolt::IPoolable,
                      public engine::RunState<RouletteLightState> {
public:
    static constexpr const char* TemplateName = "RouletteLight";
    static constexpr const char* Unlit = "Roulette/light_1";
    static constexpr const char* Lit = "Roulette/light_2";

    engine::Ref<engine::SpriteRenderer> Sprite;

    // Shows the state's picture at full strength, ending any tween on the picture.
    void SetState(bool lit);
    bool IsLit() const { return lit; }
    bool IsAnimating() const { return animating; }
    // Blinks after delay seconds, for duration seconds, and keeps blinking until stopped.
    void MakeLightAnim(float duration, float delay);
    // Blinks with a duration and a delay drawn from the seeded source within the given bounds.
    // The delay is drawn first, so a seeded run is the same whichever compiler built it.
    void MakeRandomLightAnim(float minDuration, float maxDuration, float minDelay, float maxDelay);
    void StopAnim() { keepAnimating = false; }

    void OnReturnToPool() override {}
    bool CanUse() const override { return true; }
    void OnDestroy() override;

    // On the window's layer unless given another.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static engine::GameObject* Build(engine::Transform* parent, const std::string& layer, int order);

private:
    void ShowState();
};
