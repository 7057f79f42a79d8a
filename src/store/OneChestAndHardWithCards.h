/*
 * Keeps the amounts of a fixed bundle and lists them for the record format; Description, Discount
 * and ClaimAction are the overrides through which the base class treats it like any other offer.
 */
#pragma once
// An offer of crystals, one chest, and rare and epic hero cards.

#include "store/SpecialOffer.h"

#include "common/ChestType.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class OneChestAndHardWithCards : public SpecialOffer {
public:
    OneChestAndHardWithCards() = default;
    // Rare cards come before legendary ones, and all three counts are int32_t: (300, 20, 5, chest)
    // is 300 crystals, 20 rare and 5 legendary cards.
    OneChestAndHardWithCards(int32_t hardCount, int32_t rareCards, int32_t legendaryCards, ChestType chest)
        : _hardCount(hardCount), _rareCards(rareCards), _legendaryCards(legendaryCards), _chest(chest) {}

    std::string Description() const override;
    int Discount() const override { return 90; }

    int32_t HardCount() const { return _hardCount; }
    int32_t RareCards() const { return _rareCards; }
    int32_t LegendaryCards() const { return _legendaryCards; }
    ChestType Chest() const { return _chest; }

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.OneChestAndHardWithCards")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<SpecialOffer>();
        // The quoted names identify the fields in the record, so renaming a member must leave them
        // unchanged.
        f("_hardCount", &OneChestAndHardWithCards::_hardCount);
        f("_rareCards", &OneChestAndHardWithCards::_rareCards);
        f("_legendaryCards", &OneChestAndHardWithCards::_legendaryCards);
        f("_chest", &OneChestAndHardWithCards::_chest);
    }

protected:
    void ClaimAction(AccrualType accrual) override;

private:
    int32_t _hardCount = 0;
    int32_t _rareCards = 0;
    int32_t _legendaryCards = 0;
    ChestType _chest = ChestType::Legendary;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
