#include "store/SpecialOffer.h"

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

SpecialOffer& SpecialOffer::AddPrice() {
    _priceType = SpecialOfferPriceType::RewardedVideo;
    return *this;
}

SpecialOffer& SpecialOffer::AddPrice(int price) {
    _priceType = SpecialOfferPriceType::Crystals;
    _price = price;
    return *this;
}

SpecialOffer& SpecialOffer::AddPrice(Pack bundle) {
    _bundleName = bundle;
    _priceType = SpecialOfferPriceType::Currency;
    return *this;
}

SpecialOffer& SpecialOffer::AddDuration(float hours) {
    Duration = hours;
    return *this;
}

std::string SpecialOffer::DiscountString() const { return "-" + std::to_string(Discount()) + "%"; }

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
