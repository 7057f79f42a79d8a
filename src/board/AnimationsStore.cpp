/*
 * Picks one of two merge curves at random, with equal chances.
 */
#include "board/AnimationsStore.h"

#include "engine/Random.h"

const engine::AnimationCurve& AnimationsStore::MatchingCurve() const {
    return engine::Random::Range(0, 1024) % 2 == 1 ? matchingCurve_2 : matchingCurve_1;
}
