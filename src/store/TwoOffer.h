#pragma once
// The container of two paid offers side by side, the legendary and the epic one; it grants
// nothing itself: its view holds the two and each is claimed on its own.

#include "store/SpecialOffer.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class TwoOffer : public SpecialOffer {
public:
    TwoOffer() = default;

    std::string Description() const override;
    int Discount() const override { return 90; }

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.TwoOffer")
    template <class F> static void NrbfFields(F& f) { f.template Base<SpecialOffer>(); }
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
