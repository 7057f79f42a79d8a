#pragma once
// What the store's one wallet-change event carries: which wallet changed and its two parts
// after the change.

#include "store/ConsumableChangeEventArgs.h"
#include "store/WalletType.h"

class WalletChangeEventArgs : public ConsumableChangeEventArgs {
public:
    WalletType Type;

    WalletChangeEventArgs(WalletType type, int valuePremium, int valueBonus)
        : ConsumableChangeEventArgs(valuePremium, valueBonus), Type(type) {}
};
