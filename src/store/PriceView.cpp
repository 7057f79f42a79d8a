/*
 * Puts an offer's discount and crystal price into its labels and tells whether the player can
 * afford it.
 */
#include "store/PriceView.h"

#include "store/Store.h"

#include <string>

namespace Marvolt::Brickmoor::StoreSystem {

using SpecialOffersSystem::SpecialOfferPriceType;

void PriceView::SetOffer(std::shared_ptr<SpecialOffersSystem::SpecialOffer> value) {
    offer = std::move(value);
    if (!offer)
        return;
    if (offer->PriceType() != SpecialOfferPriceType::RewardedVideo)
        if (Marvolt::Text* discount = discountText.get())
            discount->SetTextValue(offer->DiscountString());
    if (offer->PriceType() == SpecialOfferPriceType::Crystals)
        if (Marvolt::Text* price = priceText.get())
            price->SetTextValue(std::to_string(offer->Price()));
}

// Holding exactly the price is enough: 50 crystals cover a price of 50, and 49 do not.
bool PriceView::IsEnoughCrystals() const { return offer && Store::Instance().AllCrystal() >= offer->Price(); }

} // namespace Marvolt::Brickmoor::StoreSystem
