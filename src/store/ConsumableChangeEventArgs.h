#pragma once
// What every wallet-change event carries: the wallet's two parts after the change.

#include <string>

class ConsumableChangeEventArgs {
public:
    int ValuePremium = 0;
    int ValueBonus = 0;

    ConsumableChangeEventArgs(int valuePremium, int valueBonus)
        : ValuePremium(valuePremium), ValueBonus(valueBonus) {}

    // "Premium: {0}, bonus: {1}"
    std::string ToString() const {
        return "Premium: " + std::to_string(ValuePremium) + ", bonus: " + std::to_string(ValueBonus);
    }
};
