/*
 * Sets how an offer is priced and how long it runs, words its contents for developers, and lists
 * the kinds that can be read back from a save. Each builder step changes the offer in place and
 * returns it, so steps can be chained; the last price step decides the price type that Buy later
 * switches on.
 */
#include "store/SpecialOffer.h"

#include "store/BonusOfferWithConsumables.h"
#include "store/EpicOffer.h"
#include "store/LegendaryOffer.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/StartPackOneChestPlusSoft.h"
#include "store/TwoOffer.h"

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

SpecialOffer& SpecialOffer::AddPrice() {
    _priceType = SpecialOfferPriceType::RewardedVideo;
    return *this;
}

// Leaves _bundleName as it was; only the Pack overload changes the offer's identity.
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

// A discount of 40 gives "-40%" and 0 gives "-0%", so a view asks for this text only when the
// discount is above zero.
std::string SpecialOffer::DiscountString() const { return "-" + std::to_string(Discount()) + "%"; }

namespace {
std::string CrystalsAndChest(int crystals, const std::string& chest) {
    return std::to_string(crystals) + " crystals + " + chest + " chest!";
}
} // namespace

const Marvolt::Nrbf::Subtypes<SpecialOffer>& SpecialOffer::NrbfSubtypes() {
    // Built once, on the first call, and shared afterwards. A new kind has to be added to this
    // list before a saved offer of that kind can be read.
    static const auto subtypes =
        Marvolt::Nrbf::Subtypes<SpecialOffer>::Of<TwoOffer, LegendaryOffer, EpicOffer,
                                                  OneChestAndHardWithCards, BonusOfferWithConsumables,
                                                  StartPackOneChestPlusSoft>();
    return subtypes;
}

std::string TwoOffer::Description() const { return CrystalsAndChest(0, "0"); }
std::string LegendaryOffer::Description() const {
    return CrystalsAndChest(_hardCount, ChestTypeName(_chest));
}
std::string EpicOffer::Description() const { return CrystalsAndChest(_hardCount, ChestTypeName(_chest)); }
std::string OneChestAndHardWithCards::Description() const {
    return CrystalsAndChest(_hardCount, ChestTypeName(_chest));
}
std::string BonusOfferWithConsumables::Description() const {
    return std::to_string(_hardCount) + " crystals ";
}
std::string StartPackOneChestPlusSoft::Description() const {
    return std::to_string(_softCount) + " soft + " + ChestTypeName(_chest) + " chest!";
}

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
