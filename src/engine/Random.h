#pragma once
// The one seedable random source of the game. Ranges follow the usual engine rules:
// integer ranges exclude the maximum, float ranges include it.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max]
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    static float Value();
    static std::mt19937_64& Engine();
};

} // namespace engine
