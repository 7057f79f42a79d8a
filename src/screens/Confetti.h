#pragma once
// The confetti that rains over the screen at the end of a game and in the celebrating
// windows: one object for the run, whose effect ("FX/Confetti") hangs above the top of the
// screen at (0, 13, 0) and is spread to the screen's width.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"
#include "screens/ConfettiEffector.h"

namespace Marvolt::Brickmoor {

class Confetti : public Marvolt::SingletonBehaviour<Confetti> {
public:
    static constexpr const char* ResourceName = "FX/Confetti";
    static constexpr engine::Vector3 EffectPosition{0, 13, 0};
    // The spread of the first system: this many units on a screen up to 1125 pixels wide,
    // growing with the width up to twice as much.
    static constexpr float BaseWidth = 13.5f;
    static constexpr float ReferenceWidth = 1125;
    static constexpr float MaxWidthFactor = 2;

    static inline engine::Ref<ConfettiEffector> effector;
    bool IsPlaying = false;

    // Once, at start-up: stops waiting for the board's game, goes under the pool's object,
    // builds the effect at (0, 13, 0), fits the first system to the screen's width and stops
    // it. A second call does nothing.
    void Initialize();
    // Initialize now when the board's game is loaded, else when it loads.
    void Preload();
    void Play();
    // Stops the emission; the slips in the air fall on.
    void Stop();
    // Stops the emission and takes every slip away at once (the board of a new game gets
    // no confetti of the old one).
    void StopImmediately();
    void Clear();

    // The spread of the first system on a screen that many pixels wide.
    static float ShapeWidth(int screenWidth);

protected:
    void OnDestroy() override;

private:
    void StopWaitingForTheBoard();

    Marvolt::HandlerId gameLoaded_ = 0;
};

} // namespace Marvolt::Brickmoor
