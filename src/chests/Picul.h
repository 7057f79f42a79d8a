#pragma once
// Picul, the little bird meant to fly across the game screen every countStepsForDealerShowing
// board steps; a tap on it in flight opens the additional chest (popup 17). It listens to
// nothing by itself: a caller connects OnStepComplete and OnNewGameStarting to the board's
// events and OnClaimButtonClicked to its touch item (the game does not, yet). Once connected
// it counts the steps made while it is not flying, and when the count reaches the setting
// with the first-run guides done and a group left on the board it flies from (−15, 0.5) to
// (15, y), y drawn from −20 to 20, in 2.6 s, its wings flapping, while the HUD's blocking
// collider keeps taps off the board. A tap in flight spins it away and opens the popup once.

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"

class TouchItem;
class StepEventArgs;
class NewGameStartingEventArgs;

class Picul : public engine::Component {
public:
    static constexpr float FlightSeconds = 2.6f;
    static constexpr float TapSeconds = 0.5f;
    static constexpr engine::Vector3 StartAt{-15, 0.5f, 0};
    static constexpr float EndX = 15;
    // The wings' four pictures ("Dealer/fly_1" ... "Dealer/fly_4"), each shown this long.
    static constexpr int WingFrames = 4;
    static constexpr float WingFrameSeconds = 0.1f;

    engine::Ref<TouchItem> ClaimButton;
    engine::Ref<engine::Animation> Animation;
    engine::Ref<engine::SpriteRenderer> Picture;

    // The first-run guides are done and the board has a group to merge.
    static bool CanShowPiccul();
    int StepCount() const { return counter_; }
    bool IsFlying() const { return flying_; }

    void OnStepComplete(const StepEventArgs& args);
    void OnNewGameStarting(const NewGameStartingEventArgs& args);
    void OnClaimButtonClicked();

    void Update() override;
    void OnDestroy() override;

    // The bird at its start, still; nothing is connected.
    static Picul* Build(engine::Transform* parent);

private:
    void Fly();
    void Landed();

    int counter_ = 0;
    bool flying_ = false;
    bool tapped_ = false;
    float wingTime_ = 0;
    engine::Tween flight_;
};
