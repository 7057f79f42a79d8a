#pragma once
// The price and discount labels of a special offer's view. A rewarded-video offer leaves
// both labels as the layout has them; any other offer shows its discount ("-60%"), and a
// crystal-priced one its price in crystals. Either label may be absent.

#include "engine/Ref.h"
#include "store/SpecialOffer.h"
#include "text/Text.h"
#include "ui/ViewItem.h"

#include <memory>

namespace Marvolt::Brickmoor::StoreSystem {

class PriceView : public Marvolt::UI::ViewItem {
public:
    engine::Ref<Marvolt::Text> priceText;
    engine::Ref<Marvolt::Text> discountText;

    // Keeps the offer and shows it; none keeps nothing and changes no label.
    void SetOffer(std::shared_ptr<SpecialOffersSystem::SpecialOffer> offer);
    const std::shared_ptr<SpecialOffersSystem::SpecialOffer>& Offer() const { return offer; }
    // The crystals held cover the offer's price; false without an offer.
    bool IsEnoughCrystals() const;

private:
    std::shared_ptr<SpecialOffersSystem::SpecialOffer> offer;
};

} // namespace Marvolt::Brickmoor::StoreSystem
