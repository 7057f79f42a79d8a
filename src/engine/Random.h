#pragma once
// The one seedable random source of the game. Integer ranges exclude the maximum; float
// ranges include both ends: a float draw is one of FloatSteps + 1 evenly spaced values from
// the minimum to the maximum.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // The number of equal steps a float range is cut into.
    static constexpr uint32_t FloatSteps = 1u << 24;

    static void InitState(uint64_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included; a max below min gives [max, min], equal ends that value.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float Value();
    // The value of step 0..FloatSteps of a float range: min at 0, max at FloatSteps exactly.
    static float AtStep(float minInclusive, float maxInclusive, uint32_t step);
    static std::mt19937_64& Engine();
};

} // namespace engine
