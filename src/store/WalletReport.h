#pragma once
// What the store reports to analytics of every grant and spend: the wallet, whether it was a
// grant or a spend, the count, the caller's reason (for a spend, the item it paid for) and,
// for a grant, how it was earned.

#include "common/AccrualType.h"
#include "store/WalletType.h"

#include <string>

class WalletReport {
public:
    enum class Kind { Grant, Spend };

    WalletType Type = WalletType::Coin;
    Kind What = Kind::Grant;
    int Count = 0;
    std::string Reason;
    AccrualType Accrual = AccrualType::Earned;
};
