/*
 * Holds one offer's four amounts, given at construction or filled in through its record, and shows
 * them through getters. Its discount is a constant, and what a claim pays out is left to the
 * ClaimAction override.
 */
#pragma once
// The bonus offer: crystals and the three boosters the player uses on the board.

#include "store/SpecialOffer.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class BonusOfferWithConsumables : public SpecialOffer {
public:
    // All four amounts stay 0 here, from the initialisers of the fields.
    BonusOfferWithConsumables() = default;
    BonusOfferWithConsumables(int32_t hardCount, int32_t shuffleCount, int32_t handCount,
                              int32_t destroyCount)
        : _hardCount(hardCount), _shuffleCount(shuffleCount), _handCount(handCount),
          _destroyCount(destroyCount) {}

    std::string Description() const override;
    int Discount() const override { return 90; }

    int32_t HardCount() const { return _hardCount; }
    int32_t ShuffleCount() const { return _shuffleCount; }
    int32_t HandCount() const { return _handCount; }
    int32_t DestroyCount() const { return _destroyCount; }

    // The record name and the field names are plain strings, separate from the C++ identifiers, so
    // renaming a member must leave its string alone or the record changes.
    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.BonusOfferWithConsumables")
    template <class F> static void NrbfFields(F& f) {
        // The base class's fields are visited before the four amounts.
        f.template Base<SpecialOffer>();
        f("_hardCount", &BonusOfferWithConsumables::_hardCount);
        f("_shuffleCount", &BonusOfferWithConsumables::_shuffleCount);
        f("_handCount", &BonusOfferWithConsumables::_handCount);
        f("_destroyCount", &BonusOfferWithConsumables::_destroyCount);
    }

protected:
    void ClaimAction(AccrualType accrual) override;

private:
    int32_t _hardCount = 0;
    int32_t _shuffleCount = 0;
    int32_t _handCount = 0;
    int32_t _destroyCount = 0;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
