#pragma once
// What one chest holds once rolled: coins, crystals and boosters. Never saved.

struct ChestContent {
    int coin = 0;
    int crystal = 0;
    int shuffle = 0;
    int change = 0;
    int destroy = 0;
};
