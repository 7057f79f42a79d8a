/*
 * Integer and float draws advance one shared generator, created on first use with a fixed seed, so
 * without InitState the same calls in the same order repeat their results.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 g(0x5EED);
    return g;
}
} // namespace

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the sequence stays where it was.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both bounds: Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::AtStep(float minInclusive, float maxInclusive, uint32_t step) {
    // Steps up to 2^24 convert to float exactly.
    step = std::min(step, FloatSteps);
    // lerp is exact at both ends and monotonic, so the value never leaves the range.
    return std::lerp(minInclusive, maxInclusive, static_cast<float>(step) / static_cast<float>(FloatSteps));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive == minInclusive)
        return minInclusive;
    std::uniform_int_distribution<uint32_t> d(0, FloatSteps);
    return AtStep(minInclusive, maxInclusive, d(Generator()));
}

float Random::Value() { return Range(0.0f, 1.0f); }

std::mt19937_64& Random::Engine() { return Generator(); }

} // namespace engine
