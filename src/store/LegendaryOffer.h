/*
 * Holds the contents of one paid bundle as plain amounts, set by the constructor or through
 * NrbfFields and read by getters. The base class sees the bundle through the overridden
 * Description, Discount and ClaimAction.
 */
#pragma once
// The biggest paid offer: crystals, coins, a number of chests and epic hero cards.

#include "store/SpecialOffer.h"

#include "common/ChestType.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class LegendaryOffer : public SpecialOffer {
public:
    LegendaryOffer() = default;
    // Four int32_t arguments in a row mean that a swap still compiles: (500, 10, 2000, 3, chest)
    // is 500 crystals, 10 cards, 2000 coins and 3 chests.
    LegendaryOffer(int32_t hardCount, int32_t legendaryCards, int32_t coinsCount, int32_t chestCount,
                   ChestType chest)
        : _hardCount(hardCount), _legendaryCards(legendaryCards), _coinsCount(coinsCount),
          _chestCount(chestCount), _chest(chest) {}

    std::string Description() const override;
    int Discount() const override { return 60; }

    int32_t HardCount() const { return _hardCount; }
    int32_t LegendaryCards() const { return _legendaryCards; }
    int32_t CoinsCount() const { return _coinsCount; }
    int32_t ChestCount() const { return _chestCount; }
    ChestType Chest() const { return _chest; }

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.LegendaryOffer")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<SpecialOffer>();
        // The strings are the field names in the stored record and must keep matching it; a new
        // field needs its own line here to be stored.
        f("_hardCount", &LegendaryOffer::_hardCount);
        f("_legendaryCards", &LegendaryOffer::_legendaryCards);
        f("_coinsCount", &LegendaryOffer::_coinsCount);
        f("_chestCount", &LegendaryOffer::_chestCount);
        f("_chest", &LegendaryOffer::_chest);
    }

protected:
    void ClaimAction(AccrualType accrual) override;

private:
    int32_t _hardCount = 0;
    int32_t _legendaryCards = 0;
    int32_t _coinsCount = 0;
    int32_t _chestCount = 0;
    ChestType _chest = ChestType::Legendary;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
