#pragma once
// The HUD's score: a panel with the board's score in short form ("1.25K"), which climbs to a
// higher score in two steps (half the way at once with a burst of sparks, the rest 0.2 s
// later with a second burst) and drops to a lower one at once. Every new score cancels the
// second step still waiting from an earlier one, so the label always ends on the score it
// was given last. Hidden, it takes scores without effects. It also keeps the world point a
// cleared level-24 building flies to.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "screens/PanelIndicator.h"

#include <cstdint>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

class ScoreIndicator : public PanelIndicator<uint64_t> {
public:
    // The wait before the second step of a climb.
    static constexpr float SecondStepSeconds = 0.2f;

    ScoreIndicator() = default;
    // A copy takes the designer's settings only: no second step under way.
    ScoreIndicator(const ScoreIndicator& other);

    // Scene data: the effects of a climb and of the delayed star.
    engine::Ref<engine::ParticleSystem> FirstBoom, SecondBoom, StarBlink;

    // Where a cleared level-24 building flies: the indicator's world position, taken when it
    // is made and again when the HUD takes its tall layout; without an indicator, the top
    // middle of the main camera's view.
    static engine::Vector3 IndicatorPosition();
    static void SetIndicatorPosition(engine::Vector3 position);

    // A score other than the held one: the climb or the drop (see the header), then held.
    void SetValue(uint64_t value) override;
    // Waits the delay, then blinks the star; the HUD starts it on the main-thread helper.
    engine::Routine MakeScoreIndicatorFX(float delay);
    // Whether the second step of a climb is still waiting.
    bool SecondStepPending() const { return secondStep_.IsRunning(); }

    // The score panel with its label, touch area and effects, showing 0, at a local position.
    static ScoreIndicator* Build(engine::Transform* parent, engine::Vector3 at);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine SecondStep(engine::Ref<ScoreIndicator> self, uint64_t target);
    static engine::Routine StarLater(engine::Ref<ScoreIndicator> self, float delay);
    void Show(uint64_t value);
    static void PlayEffect(engine::ParticleSystem* effect);

    engine::RoutineHandle secondStep_;
};
