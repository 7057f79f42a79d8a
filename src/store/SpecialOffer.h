#pragma once
// One timed special offer of the store: how many hours it runs, how it is priced (watched
// for by a rewarded video, paid in crystals, or bought through the purchase port as its
// pack) and the discount its views show. Each kind of offer says what it holds and how big
// its discount is.

#include "store/Pack.h"

#include <cstdint>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

enum class SpecialOfferPriceType : int32_t {
    None = 0,
    RewardedVideo = 1,
    Crystals = 2,
    Currency = 3,
};

class SpecialOffer {
public:
    virtual ~SpecialOffer() = default;

    // Hours the offer runs.
    float Duration = 0;

    // Crystals; meaningful only for a crystal-priced offer.
    int Price() const { return _price; }
    // The offer's identity: two offers with the same bundle are the same offer.
    Pack BundleName() const { return _bundleName; }
    SpecialOfferPriceType PriceType() const { return _priceType; }
    bool IsDiscount() const { return Discount() > 0; }

    // The builder's steps, each returning the offer: priced by a rewarded video, in crystals,
    // or as a paid pack; the hours it runs.
    SpecialOffer& AddPrice();
    SpecialOffer& AddPrice(int price);
    SpecialOffer& AddPrice(Pack bundle);
    SpecialOffer& AddDuration(float hours);

    // A short text of what the offer holds, for developers.
    virtual std::string Description() const = 0;
    virtual std::string TechDescription() const { return Description(); }
    // The discount in percent.
    virtual int Discount() const = 0;
    // "-{Discount}%".
    virtual std::string DiscountString() const;

protected:
    int32_t _price = 0;
    Pack _bundleName = Pack::Crystals1;
    SpecialOfferPriceType _priceType = SpecialOfferPriceType::None;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
