/*
 * Draws a coin amount in steps and pays it into the Store.
 */
#include "chests/RewardCoin.h"

#include "common/AccrualType.h"
#include "store/Store.h"

#include "engine/Random.h"

// A drawn 130 becomes 2 steps, 100 coins; a drawn -70 becomes -2 steps, -100.
RewardCoin::RewardCoin(int32_t min, int32_t max) {
    const int32_t drawn = max > min ? engine::Random::Range(min, max) : min;
    // Down, also below zero.
    const int32_t steps = drawn / Step - (drawn % Step < 0 ? 1 : 0);
    coinCount = steps * Step;
}

void RewardCoin::Rewarding(int32_t count) {
    Store::Instance().BuyCoins(count, Reason, false, AccrualType::Earned);
}
