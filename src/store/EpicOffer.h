/*
 * Carries the amounts of one bundle from construction or from a stored record to the claim, and
 * lists its fields by name for the serializer, the base offer's first.
 */
#pragma once
// A paid offer of crystals, coins, one chest and rare hero cards.

#include "store/SpecialOffer.h"

#include "common/ChestType.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class EpicOffer : public SpecialOffer {
public:
    // Starts with zero amounts and a Legendary chest, so a chest that is never set still counts as
    // a real one.
    EpicOffer() = default;
    EpicOffer(int32_t hardCount, int32_t rareCards, int32_t coinsCount, ChestType chest)
        : _hardCount(hardCount), _rareCards(rareCards), _coinsCount(coinsCount), _chest(chest) {}

    std::string Description() const override;
    // A fixed figure, not worked out from the amounts.
    int Discount() const override { return 60; }

    int32_t HardCount() const { return _hardCount; }
    int32_t RareCards() const { return _rareCards; }
    int32_t CoinsCount() const { return _coinsCount; }
    ChestType Chest() const { return _chest; }

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.EpicOffer")
    template <class F> static void NrbfFields(F& f) {
        // Fields are named by these strings, so renaming a C++ member should leave its string
        // alone.
        f.template Base<SpecialOffer>();
        f("_hardCount", &EpicOffer::_hardCount);
        f("_rareCards", &EpicOffer::_rareCards);
        f("_coinsCount", &EpicOffer::_coinsCount);
        f("_chest", &EpicOffer::_chest);
    }

protected:
    void ClaimAction(AccrualType accrual) override;

private:
    int32_t _hardCount = 0;
    int32_t _rareCards = 0;
    int32_t _coinsCount = 0;
    ChestType _chest = ChestType::Legendary;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
