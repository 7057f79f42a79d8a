/*
 * A special offer that holds a coin count and a chest type, saves them after its base's fields,
 * and overrides the base's text, discount, purchase and claim steps.
 */
#pragma once
// The starter pack: coins and one chest.

#include "store/SpecialOffer.h"

#include "common/ChestType.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class StartPackOneChestPlusSoft : public SpecialOffer {
public:
    // Starts with no coins and a Legendary chest, from the member initialisers below.
    StartPackOneChestPlusSoft() = default;
    StartPackOneChestPlusSoft(int32_t softCount, ChestType chest) : _softCount(softCount), _chest(chest) {}

    std::string Description() const override;
    int Discount() const override { return 15; }

    int32_t SoftCount() const { return _softCount; }
    ChestType Chest() const { return _chest; }

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.StartPackOneChestPlusSoft")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<SpecialOffer>();
        // The quoted names are the ones in the saved file: changing one cuts the link to records
        // already saved, while the C++ names may change freely.
        f("_softCount", &StartPackOneChestPlusSoft::_softCount);
        f("_chest", &StartPackOneChestPlusSoft::_chest);
    }

    // Also clears the pack's starter-pack flag first.
    void BuyOnSuccess(AccrualType accrual) override;

protected:
    void ClaimAction(AccrualType accrual) override;
    std::string GrantReason() const override { return "starter pack"; }

private:
    int32_t _softCount = 0;
    ChestType _chest = ChestType::Legendary;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
