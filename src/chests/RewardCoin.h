#pragma once
// A number of coins, granted to the wallet as earned (reason "unknown"). Drawn from a range it
// is a multiple of 50 below the range's end.

#include <cstdint>

class RewardCoin {
public:
    static constexpr const char* Reason = "unknown";
    static constexpr int32_t Step = 50;

    explicit RewardCoin(int32_t count) : coinCount(count) {}
    // A whole number from min to max - 1 (min itself when the range is empty) from the game's
    // random source, rounded down to a multiple of Step.
    RewardCoin(int32_t min, int32_t max);

    int32_t coinCount = 0;

    void Rewarding() const { Rewarding(coinCount); }
    static void Rewarding(int32_t count);
};
