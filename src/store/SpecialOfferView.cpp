/*
 * Shows a special offer, sells it from its button and keeps the bought state on screen in step
 * with the recorded purchases. SetOffer stores the offer and lets the kind's Initialize fill the
 * content; a press on the button then goes through OnClaimClicked to the offer's Buy. The
 * two-offer view builds two inner offers, follows their claims, and claims its own container once
 * both are recorded as bought. Views are reused through a pool, so whatever a view subscribes to
 * or switches on while shown has to be undone in OnReturn or OnReturnToPool before the next offer.
 */
#include "store/SpecialOfferView.h"

#include "store/BonusOfferWithConsumables.h"
#include "store/EpicOffer.h"
#include "store/LegendaryOffer.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/SpecialOfferViews.h"
#include "store/SpecialOffers.h"
#include "store/StartPackOneChestPlusSoft.h"
#include "store/Store.h"
#include "store/TwoOffer.h"

#include "foundation/PoolObjects.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace Marvolt::Brickmoor::StoreSystem {

using namespace SpecialOffersSystem;
using Marvolt::Localization::Texts;

// ---- The view of any offer ---------------------------------------------------------------------

void SpecialOfferView::Start() {
    ViewItem::Start();
    // wired_ keeps a second Start from adding a second handler, which would buy twice on one
    // press. It is not reset on return to the pool, because the handler on the button stays too.
    if (TouchItem* button = claimButton.get(); button && !wired_) {
        wired_ = true;
        button->OnClick.Add(engine::WhileAlive(this, &SpecialOfferView::OnClaimClicked), this);
    }
}

void SpecialOfferView::SetOffer(std::shared_ptr<Offer> shown) {
    offer = std::move(shown);
    if (!offer)
        return;
    // Marks the view as taken; OnReturnToPool sets it back to true.
    canUse_ = false;
    // Runs after the offer is stored, since each kind reads its numbers from it.
    Initialize();
    if (Marvolt::Text* label = discountText.get(); label && offer->Discount() > 0)
        label->SetTextValue(offer->DiscountString());
    if (PriceView* price = priceView.get())
        price->SetOffer(offer);
}

engine::GameObject* SpecialOfferView::DurationTimer() const {
    return durationTimer ? durationTimer->gameObject() : nullptr;
}

void SpecialOfferView::SetTimeLeft(const std::string& text) {
    // Raised even when the layout has no timer label, so listeners can show the time themselves.
    OnTimerTick.SafeInvoke(text);
    if (Marvolt::Text* label = durationTimer.get())
        label->SetTextValue(text);
}

void SpecialOfferView::SetBoughtState() {
    if (engine::GameObject* content = Content.get())
        content->SetActive(false);
    if (engine::GameObject* plate = BoughtPlate.get())
        plate->SetActive(true);
    if (TouchItem* button = claimButton.get())
        button->DisableEvents();
}

// The plate's active state is the only record of being bought; a view without a plate is never
// reported as bought.
bool SpecialOfferView::IsBought() const { return BoughtPlate && BoughtPlate->activeSelf(); }

void SpecialOfferView::OnClaimClicked() {
    AnimatePress();
    // A bought offer is never sold again.
    if (!offer || IsBought())
        return;
    if (offer->PriceType() == SpecialOfferPriceType::Crystals) {
        const int held = Store::Instance().AllCrystal();
        // The price view decides when there is one; otherwise the crystals held are compared with
        // the price.
        const bool enough = priceView ? priceView->IsEnoughCrystals() : held >= offer->Price();
        if (!enough) {
            // With a price of 300 and 120 crystals held, 180 is raised and Buy is not called.
            NotEnoughCrystals.SafeInvoke(offer->Price() - held);
            return;
        }
    }
    // The offer may be claimed and this view released while it is bought.
    std::shared_ptr<Offer> bought = offer;
    bought->Buy();
}

void SpecialOfferView::AnimatePress() {
    engine::Transform* t = transform();
    const float y = t->localPosition().y;
    // The view may be destroyed during the 0.1 seconds of the downward move, so the way back up
    // first checks that the transform still exists.
    engine::Ref<engine::Transform> target(t);
    engine::Tweens::LocalMoveY(t, y - 0.2f, 0.1f).OnComplete([target, y] {
        if (target)
            engine::Tweens::LocalMoveY(target.get(), y, 0.1f);
    });
}

void SpecialOfferView::OnReturnToPool() {
    // The kind cleans up first, while the offer is still set and the inner views still hold
    // theirs.
    OnReturn();
    // Both events are emptied so that listeners of the previous offer don't hear about the next
    // one.
    OnTimerTick.Clear();
    NotEnoughCrystals.Clear();
    offer.reset();
    // Undoes SetBoughtState, so a view given back as bought starts its next offer with content, no
    // plate and a working button.
    if (engine::GameObject* content = Content.get())
        content->SetActive(true);
    if (engine::GameObject* plate = BoughtPlate.get())
        plate->SetActive(false);
    if (TouchItem* button = claimButton.get())
        button->EnableEvents();
    if (Marvolt::Text* label = durationTimer.get())
        label->SetTextValue("");
    canUse_ = true;
}

// ---- The kinds -----------------------------------------------------------------------------------

namespace {

// True for the class itself and for classes derived from it.
template <class T> bool Is(const SpecialOffer& offer) { return dynamic_cast<const T*>(&offer) != nullptr; }

void SetText(const engine::Ref<Marvolt::Text>& label, const std::string& text) {
    if (Marvolt::Text* l = label.get())
        l->SetTextValue(text);
}

std::string Times(int count) { return "x" + std::to_string(count); }

// Tells whether an offer of exactly that kind is among the recorded ones. Null entries are
// skipped, and a kind other than "epic" or "legendary" gives false.
bool Bought(const char* kind) {
    const auto& bought = SpecialOffers::Offers().BoughtSpecialOffers();
    return std::any_of(bought.begin(), bought.end(), [kind](const auto& offer) {
        return offer && ((std::string(kind) == "epic" && typeid(*offer) == typeid(EpicOffer)) ||
                         (std::string(kind) == "legendary" && typeid(*offer) == typeid(LegendaryOffer)));
    });
}

} // namespace

void CrystalsAndChestView::ShowCrystalsAndChest(int crystals) {
    SetText(hardCount, std::to_string(crystals));
    if (engine::SpriteRenderer* chest = chestSprite.get())
        chest->sprite = OfferChestSprite;
    // A card starts as not bought, so a purchase made earlier has to be marked after this call;
    // TwoOfferView does that with ShowBought once both cards have their offers.
    if (engine::GameObject* plate = BoughtPlate.get())
        plate->SetActive(false);
}

bool LegendaryOfferView::CanShow(const Offer& shown) const {
    return Is<SpecialOffersSystem::LegendaryOffer>(shown);
}
void LegendaryOfferView::Initialize() {
    if (auto* legendary = dynamic_cast<SpecialOffersSystem::LegendaryOffer*>(offer.get()))
        ShowCrystalsAndChest(legendary->HardCount());
}

bool EpicOfferView::CanShow(const Offer& shown) const { return Is<SpecialOffersSystem::EpicOffer>(shown); }
void EpicOfferView::Initialize() {
    if (auto* epic = dynamic_cast<SpecialOffersSystem::EpicOffer*>(offer.get()))
        ShowCrystalsAndChest(epic->HardCount());
}

bool TwoOfferView::CanShow(const Offer& shown) const { return Is<TwoOffer>(shown); }

void TwoOfferView::Initialize() {
    // Drops this view from the inner offers of an earlier showing, which are about to be replaced.
    Unfollow();
    // The inner offers are made anew at each showing, so a past purchase is recognised by its kind
    // in the recorded offers and not by the object.
    auto legendary =
        std::make_shared<SpecialOffersSystem::LegendaryOffer>(1500, 5, 5000, 3, ChestType::Legendary);
    legendary->AddPrice(Pack::SpecialOffer3);
    auto epic = std::make_shared<SpecialOffersSystem::EpicOffer>(700, 10, 1500, ChestType::Legendary);
    epic->AddPrice(Pack::SpecialOffer2);
    engine::Ref<TwoOfferView> self(this);
    // Each inner offer reports its claim here; the weak self makes a late report harmless once the
    // view is destroyed, and the owner argument lets Unfollow remove it.
    for (const std::shared_ptr<Offer>& inner :
         {std::shared_ptr<Offer>(legendary), std::shared_ptr<Offer>(epic)})
        inner->Claimed.Add(
            [self](Offer& claimed) {
                if (self)
                    self->OnOfferClaimed(claimed);
            },
            this);
    // The cards' shared pointers keep the inner offers alive after this method returns.
    if (LegendaryOfferView* view = LegendaryOffer.get())
        view->SetOffer(legendary);
    if (EpicOfferView* view = EpicOffer.get())
        view->SetOffer(epic);
    ShowBought();
    // The same inner offer bought through another view (the window's or the strip's) is
    // bought here too: never sold twice.
    SpecialOffers::OfferBought().RemoveOwner(this);
    SpecialOffers::OfferBought().Add(
        [self](Offer&) {
            if (self && self->offer)
                self->ShowBought();
        },
        this);
}

void TwoOfferView::ShowBought() {
    if (LegendaryOfferView* view = LegendaryOffer.get(); view && Bought("legendary"))
        view->SetBoughtState();
    if (EpicOfferView* view = EpicOffer.get(); view && Bought("epic"))
        view->SetBoughtState();
}

void TwoOfferView::OnOfferClaimed(Offer& inner) {
    // One claim per inner offer is enough, so the view stops listening to this one.
    inner.Claimed.RemoveOwner(this);
    // Closing the window also lets the popups and the completion that wait for it go ahead.
    if (SpecialOffers::IsOfferWindowOpen())
        WindowManager::Close(WindowID::SpecialOfferWindow);
    // The offer just claimed already counts here, because Claim records it before raising Claimed.
    // Having bought only epic, the player goes on to the lines below; buying legendary later makes
    // both true.
    if (Bought("epic") && Bought("legendary")) {
        // Both are bought: the container is claimed, which ends its run.
        if (std::shared_ptr<Offer> container = offer) {
            container->Claim(AccrualType::Earned);
            container->Complete();
        }
        return;
    }
    // Only one is bought so far. The inner offer is matched by address with the epic card's offer;
    // if it isn't that one, it belongs to the legendary card.
    EpicOfferView* epic = EpicOffer.get();
    SpecialOfferView* view = epic && epic->GetOffer().get() == &inner
                                 ? static_cast<SpecialOfferView*>(epic)
                                 : static_cast<SpecialOfferView*>(LegendaryOffer.get());
    if (view)
        view->SetBoughtState();
}

void TwoOfferView::Unfollow() {
    for (SpecialOfferView* view : {static_cast<SpecialOfferView*>(LegendaryOffer.get()),
                                   static_cast<SpecialOfferView*>(EpicOffer.get())})
        if (view && view->GetOffer())
            view->GetOffer()->Claimed.RemoveOwner(this);
}

void TwoOfferView::OnReturn() {
    // Must come before the cards are reset, because it reaches the inner offers through them.
    Unfollow();
    SpecialOffers::OfferBought().RemoveOwner(this);
    for (SpecialOfferView* view : {static_cast<SpecialOfferView*>(LegendaryOffer.get()),
                                   static_cast<SpecialOfferView*>(EpicOffer.get())})
        if (view)
            view->OnReturnToPool();
}

void LocalizedOfferView::Initialize() {
    // The texts are set at every showing, while the language handler below is added only once
    // until the view is returned.
    SetTexts();
    if (following_)
        return;
    following_ = true;
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self = engine::Ref<LocalizedOfferView>(this)](Marvolt::Localization::LanguageId) {
            // A language change can arrive when no offer is set, or one of another kind; the texts
            // are then left alone.
            if (self && self->offer && self->CanShow(*self->offer))
                self->SetTexts();
        },
        this);
}

void LocalizedOfferView::OnReturn() {
    // Cleared together with the handler, so that the next showing subscribes again.
    following_ = false;
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
}

bool OneChestAndHardWithCardsView::CanShow(const Offer& shown) const {
    return Is<OneChestAndHardWithCards>(shown);
}

void OneChestAndHardWithCardsView::Initialize() {
    // For an offer of another kind the content stays untouched and no language handler is added.
    auto* chest = dynamic_cast<OneChestAndHardWithCards*>(offer.get());
    if (!chest)
        return;
    SetText(hardCount, std::to_string(chest->HardCount()));
    if (engine::SpriteRenderer* picture = chestSprite.get())
        picture->sprite = OfferChestSprite;
    LocalizedOfferView::Initialize();
}

void OneChestAndHardWithCardsView::SetTexts() {
    auto* chest = dynamic_cast<OneChestAndHardWithCards*>(offer.get());
    if (!chest)
        return;
    // _legendaryChest shows the epic chest's text and _legendaryCards the epic cards' text, as the
    // object names in the template do. Times(1) gives "x1".
    SetText(_legendaryChest, Texts::SpecialOffers_items_epicChest(Times(1)));
    SetText(_crystals, Texts::SpecialOffers_items_crystals(Times(chest->HardCount())));
    SetText(_rareCards, Texts::SpecialOffers_items_rareCards(Times(chest->RareCards())));
    SetText(_legendaryCards, Texts::SpecialOffers_items_epicCards(Times(chest->LegendaryCards())));
}

bool BonusOfferWithConsumablesView::CanShow(const Offer& shown) const {
    return Is<BonusOfferWithConsumables>(shown);
}

void BonusOfferWithConsumablesView::Initialize() {
    auto* bonus = dynamic_cast<BonusOfferWithConsumables*>(offer.get());
    if (!bonus)
        return;
    SetText(hardCount, std::to_string(bonus->HardCount()));
    LocalizedOfferView::Initialize();
}

void BonusOfferWithConsumablesView::SetTexts() {
    auto* bonus = dynamic_cast<BonusOfferWithConsumables*>(offer.get());
    if (!bonus)
        return;
    SetText(_crystals, Texts::SpecialOffers_items_crystals(Times(bonus->HardCount())));
    SetText(_destroy, Texts::Tutorial_destroy_1() + " " + Times(bonus->DestroyCount()));
    SetText(_shuffle, Texts::Tutorial_shuffle_1() + " " + Times(bonus->ShuffleCount()));
    // _hand shows the Change booster, the one the claim grants from the same count.
    SetText(_hand, Texts::Tutorial_change_1() + " " + Times(bonus->HandCount()));
}

bool StartPackOneChestPlusSoftView::CanShow(const Offer& shown) const {
    return Is<StartPackOneChestPlusSoft>(shown);
}

void StartPackOneChestPlusSoftView::Initialize() {
    auto* pack = dynamic_cast<StartPackOneChestPlusSoft*>(offer.get());
    if (!pack)
        return;
    // Only digits and pictures are filled in here, so this kind does not follow language changes.
    SetText(softCountText, std::to_string(pack->SoftCount()));
    if (engine::SpriteRenderer* picture = chestSprite.get())
        picture->sprite = OfferChestSprite;
}

// ---- Taking a view for an offer ------------------------------------------------------------------

SpecialOfferView* SpecialOfferViews::ViewFor(const std::shared_ptr<SpecialOffer>& offer) {
    if (!offer)
        return nullptr;
    // Picks the pooled view class by the offer's kind. The view comes back without the offer in
    // it; the caller still has to pass it to SetOffer.
    if (Is<OneChestAndHardWithCards>(*offer))
        return Marvolt::PoolObjects::Get<OneChestAndHardWithCardsView>();
    if (Is<StartPackOneChestPlusSoft>(*offer))
        return Marvolt::PoolObjects::Get<StartPackOneChestPlusSoftView>();
    if (Is<TwoOffer>(*offer))
        return Marvolt::PoolObjects::Get<TwoOfferView>();
    if (Is<BonusOfferWithConsumables>(*offer))
        return Marvolt::PoolObjects::Get<BonusOfferWithConsumablesView>();
    // A LegendaryOffer or EpicOffer on its own ends here, since those are shown only as cards
    // inside the two-offer view. Callers must expect null.
    return nullptr;
}

void SpecialOfferViews::Release(SpecialOfferView* view) {
    if (view)
        Marvolt::PoolObjects::Release(view->gameObject());
}

} // namespace Marvolt::Brickmoor::StoreSystem
