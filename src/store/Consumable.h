#pragma once
// A wallet: one per currency and per booster. The bought (or earned) part stays across
// games; the bonus part is what the equipped heroes grant for the current game and is spent
// first. Only the store changes a wallet.

#include "foundation/Nrbf.h"

#include <cstdint>
#include <string>

namespace Brickmoor {

class Consumable {
public:
    // Saved fields, in their saved order.
    int32_t valuePremium = 0;
    int32_t valueBonus = 0;

    Consumable() = default;
    Consumable(int valuePremium, int valueBonus) : valuePremium(valuePremium), valueBonus(valueBonus) {}

    int Value() const { return valuePremium + valueBonus; }
    // The wallet holds at least count (and at least one).
    bool IsAvailable(int count) const;
    // How many the wallet lacks for count; 0 when it holds enough.
    int HowMuchLack(int count) const;

    void Add(int count) { valuePremium += count; }
    void AddBonus(int count) { valueBonus += count; }
    void RemoveBonus(int value);
    void ClearBonus() { valueBonus = 0; }
    void SetBonus(int count) { valueBonus = count; }
    // Spends the bonus part first, then the bought part; neither goes below 0.
    void Use(int count);

    // "Premium: {0}, bonus: {1}"
    std::string ToString() const;

    friend bool operator==(const Consumable&, const Consumable&) = default;

    NRBF_RECORD("Brickmoor.Consumable")
    template <class F> static void NrbfFields(F& f) {
        f("valuePremium", &Consumable::valuePremium);
        f("valueBonus", &Consumable::valueBonus);
    }
};

} // namespace Brickmoor
