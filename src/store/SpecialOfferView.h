#pragma once
// The on-screen form of a special offer: its content, its countdown, its discount, its price
// and its buy button, with the plate that replaces the content once the offer is bought. One
// view class per kind of offer (SpecialOfferViews.h) fills the content; the store strip and
// the offer window each take a view from the pool and give it back when done with it. A view
// given back is reset (content shown, plate hidden, button on, offer forgotten) and handed
// out again.
//
// The buy button presses the view down and up, then buys the offer (never once it is shown
// bought): a crystal-priced offer
// the crystals held cannot cover raises NotEnoughCrystals with the crystals missing and buys
// nothing.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"
#include "store/PriceView.h"
#include "store/SpecialOffer.h"
#include "text/Text.h"
#include "ui/ViewItem.h"

#include <memory>
#include <string>

class TouchItem;

namespace Marvolt::Brickmoor::StoreSystem {

class SpecialOfferView : public Marvolt::UI::ViewItem, public Marvolt::IPoolable {
public:
    using Offer = SpecialOffersSystem::SpecialOffer;

    // Raised with the time text at every SetTimeLeft.
    Marvolt::Event<const std::string&> OnTimerTick;
    // Raised with the crystals missing when a crystal-priced offer cannot be paid.
    Marvolt::Event<int> NotEnoughCrystals;

    // Layout; any of them may be absent.
    engine::Ref<TouchItem> claimButton;
    engine::Ref<PriceView> priceView;
    engine::Ref<Marvolt::Text> durationTimer;
    engine::Ref<Marvolt::Text> discountText;
    engine::Ref<engine::GameObject> BoughtPlate;
    engine::Ref<engine::GameObject> Content;

    // Shows the offer (its content, its discount and its price); none changes nothing.
    void SetOffer(std::shared_ptr<Offer> offer);
    const std::shared_ptr<Offer>& GetOffer() const { return offer; }
    // The countdown label's object (the strip shows it, the window hides it).
    engine::GameObject* DurationTimer() const;
    void SetTimeLeft(const std::string& text);
    // Bought: the content hidden, the plate shown, the button off.
    void SetBoughtState();
    bool IsBought() const;
    // The buy button's step.
    void OnClaimClicked();

    // The kind of offer the view shows.
    virtual bool CanShow(const Offer& offer) const = 0;

    void Start() override;
    void OnReturnToPool() override;
    bool CanUse() const override { return canUse_; }

protected:
    // Fills the content from the offer.
    virtual void Initialize() = 0;
    // What a kind forgets when it goes back to the pool.
    virtual void OnReturn() {}

    std::shared_ptr<Offer> offer;

private:
    void AnimatePress();

    bool wired_ = false;
    bool canUse_ = false;
};

} // namespace Marvolt::Brickmoor::StoreSystem
