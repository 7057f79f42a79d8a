#pragma once
// The design's easing curves of the board's motion: the two merge curves (a flight into a
// merge takes one of them at random, the other moves and the picture's squash and stretch
// take their own), the fade of the floating level texts and the roulette's spin.

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "foundation/SingletonBehaviour.h"

class AnimationsStore : public Marvolt::SingletonBehaviour<AnimationsStore> {
public:
    // An even ease in and out.
    engine::AnimationCurve matchingCurve_1 = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A quick start that overshoots a little and settles.
    engine::AnimationCurve matchingCurve_2{{{0, 0, 0, 3.2f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}}};
    engine::AnimationCurve colorTextLevelFadeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve SpineRouleteCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The design's light end colour (the floating texts end in the same).
    engine::Color colorEnd{0.99f, 0.99f, 0.99f, 1};

    // One of the two merge curves, drawn from the game's random source: an odd draw of
    // 0..1023 gives the second.
    const engine::AnimationCurve& MatchingCurve() const;
};
