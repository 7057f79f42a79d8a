#pragma once
// The boosters a buy button sells; any other value sells nothing.

enum class RewardType { Destroy = 0, Undo = 1, Shuffle = 2 };
