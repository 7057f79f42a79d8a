#pragma once
// One timed special offer of the store: how many hours it runs, how it is priced (watched
// for by a rewarded video, paid in crystals, or bought through the purchase port as its
// pack) and the discount its views show. Each kind of offer says what it holds and how big
// its discount is. Offers are saved inside the special-offers pack, always as one of their
// kinds (SpecialOfferKinds.h).
//
// Buying an offer pays it (the purchase port for a paid pack, crystals for a crystal price),
// then claims it: the claim is recorded as bought, the schedule hears of it, and the contents
// are granted and saved there and then. Chests and hero cards are kept as owed chests at the
// claim and shown by the chest popup once the offer window has closed; a start grants any
// never shown.

#include "common/AccrualType.h"
#include "store/Pack.h"

#include "foundation/Event.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

enum class SpecialOfferPriceType : int32_t {
    None = 0,
    RewardedVideo = 1,
    Crystals = 2,
    Currency = 3,
};
NRBF_ENUM(SpecialOfferPriceType, "Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.SpecialOfferPriceType")

class SpecialOffer : public std::enable_shared_from_this<SpecialOffer> {
public:
    virtual ~SpecialOffer() = default;

    // Raised by a claim once the offer is recorded as claimed.
    Marvolt::Event<SpecialOffer&> Claimed;
    // Raised once everything a claim grants has been handed out.
    Marvolt::Event<> SpecialOfferContentIssued;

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

    // The buy button's step: pays the offer and, once paid, claims it. A paid pack goes
    // through the purchase port (claimed only when confirmed, as purchased); a crystal price
    // is spent first (a refused spend claims nothing); any other offer is claimed at once.
    virtual void Buy();
    // Claims and then completes the offer.
    virtual void BuyOnSuccess(AccrualType accrual);
    // Records the offer as bought (saved), raises Claimed, then grants the contents.
    void Claim(AccrualType accrual);
    // Records the offer as run in this cycle (saved; once the offer window has closed when it
    // is open) and drops every handler of Claimed.
    void Complete();

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.SpecialOffer")
    template <class F> static void NrbfFields(F& f) {
        f.NotSaved(&SpecialOffer::Claimed);
        f.NotSaved(&SpecialOffer::SpecialOfferContentIssued);
        f("Duration", &SpecialOffer::Duration);
        f("_price", &SpecialOffer::_price);
        f("_bundleName", &SpecialOffer::_bundleName);
        f("_priceType", &SpecialOffer::_priceType);
    }
    // The six kinds; no other class is ever read from a file.
    static const Marvolt::Nrbf::Subtypes<SpecialOffer>& NrbfSubtypes();

protected:
    // Grants what the offer holds; accrual tells analytics whether it was paid for. An offer
    // that holds nothing of its own (the two-offer container) has everything issued at once.
    virtual void ClaimAction(AccrualType accrual);
    // The reason the store reports for the grants.
    virtual std::string GrantReason() const { return "special offer"; }

    int32_t _price = 0;
    Pack _bundleName = Pack::Crystals1;
    SpecialOfferPriceType _priceType = SpecialOfferPriceType::None;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
