#pragma once
// The four boosters; Hand is the Change booster.

enum class ConsumableType { Undo = 0, Shuffle = 1, Destroy = 2, Hand = 3 };
