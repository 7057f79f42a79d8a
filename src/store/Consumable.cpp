/*
 * Tests and spends a wallet's two parts.
 */
#include "store/Consumable.h"

#include <algorithm>

namespace Brickmoor {

// A count of 0 or less is treated as 1, so an empty wallet is not available.
bool Consumable::IsAvailable(int count) const { return Value() >= std::max(count, 1); }

int Consumable::HowMuchLack(int count) const { return std::max(0, count - Value()); }

void Consumable::RemoveBonus(int value) { valueBonus = std::max(0, valueBonus - value); }

void Consumable::Use(int count) {
    if (valueBonus > 0) {
        valueBonus -= count;
        if (valueBonus >= 0)
            return;
        // With bonus 2 and premium 5, using 3 takes the bonus to -1; the shortfall of 1 leaves
        // premium 4.
        int shortfall = -valueBonus;
        valuePremium = std::max(0, valuePremium - shortfall);
        valueBonus = 0;
        return;
    }
    valueBonus = 0;
    valuePremium = std::max(0, valuePremium - count);
}

std::string Consumable::ToString() const {
    return "Premium: " + std::to_string(valuePremium) + ", bonus: " + std::to_string(valueBonus);
}

} // namespace Brickmoor
