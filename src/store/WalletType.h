#pragma once
// The store's six wallets: the four boosters (numbered as their ConsumableType) and the two
// currencies.

#include "store/ConsumableType.h"

enum class WalletType { Undo = 0, Shuffle = 1, Destroy = 2, Change = 3, Coin = 4, Crystal = 5 };

// The booster's wallet.
constexpr WalletType WalletOf(ConsumableType type) { return static_cast<WalletType>(type); }
