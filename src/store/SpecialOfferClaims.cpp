// Paying for, claiming and granting a special offer.

#include "gameui/ChestAnswers.h"
#include "store/BonusOfferWithConsumables.h"
#include "store/EpicOffer.h"
#include "store/LegendaryOffer.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/PurchaseService.h"
#include "store/SpecialOffer.h"
#include "store/SpecialOffers.h"
#include "store/StartPackOneChestPlusSoft.h"
#include "store/Store.h"
#include "store/TwoOffer.h"

#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include "engine/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

namespace {

// One chest popup an offer owes, kept as an owed chest from the claim on.
struct OwedPopup {
    ChestType type;
    std::string place;
    // The id ChestAnswers returned for the owed chest. The popup receives it as "pendingChest",
    // which ties what is shown to what is owed.
    int pendingId;
    bool cards;
    // Both card counts are passed to the popup only when cards is true.
    int rareCards;
    int epicCards;
};

OwedPopup OweChest(ChestType type, const std::string& place) {
    return {type, place, ChestAnswers::Current().OweChest(type, place), false, 0, 0};
}

// The hero cards are dealt at the claim, so the owed chest holds exactly what its popup
// shows, and a start grants the same cards should the popup never open.
OwedPopup OweCards(ChestType type, const std::string& place, int rareCards, int epicCards) {
    return {type, place,     ChestAnswers::Current().OweCards(type, place, rareCards, epicCards),
            true, rareCards, epicCards};
}

// Opens the owed popups one after another once the offer window has closed; the last one's
// close raises the offer's SpecialOfferContentIssued.
void HandOver(SpecialOffer& offer, std::vector<OwedPopup> popups) {
    // The queued step may outlive the offer, so it holds a weak reference and owns its own copy of
    // the popup list.
    std::weak_ptr<SpecialOffer> weak = offer.weak_from_this();
    SpecialOffers::AfterOfferWindowCloses([weak, popups = std::move(popups)] {
        for (size_t i = 0; i < popups.size(); ++i) {
            const OwedPopup& owed = popups[i];
            auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", owed.type);
            if (owed.cards) {
                param->Add("initForCards", true);
                param->Add("rareCards", owed.rareCards);
                param->Add("epicCards", owed.epicCards);
            } else {
                param->Add("withoutHeroCheck", true);
            }
            param->Add("place", owed.place);
            param->Add("pendingChest", owed.pendingId);
            // Only the last popup reports the end. With three chests and one card popup, i runs
            // from 0 to 3 and only index 3 gets the Closed handler. The list must hold at least
            // one popup, or SpecialOfferContentIssued would not be raised.
            if (i + 1 == popups.size())
                param->Closed = [weak] {
                    if (auto issued = weak.lock())
                        issued->SpecialOfferContentIssued.SafeInvoke();
                };
            PopupManager::Open(PopupID::ChestPopup, param);
        }
    });
}

} // namespace

// The price type picks the way to pay, and each way that succeeds ends in the virtual
// BuyOnSuccess, so a kind can add its own step there.
void SpecialOffer::Buy() {
    switch (_priceType) {
    case SpecialOfferPriceType::Currency: {
        // The purchase answers through a callback, so the offer is held weakly until then and is
        // looked up again before it is claimed. Any result other than Confirmed leaves it
        // unbought.
        std::weak_ptr<SpecialOffer> weak = weak_from_this();
        PurchaseService::Instance().Buy(_bundleName, [weak](PurchaseResult result) {
            if (result != PurchaseResult::Confirmed)
                return;
            if (auto offer = weak.lock())
                offer->BuyOnSuccess(AccrualType::Purchased);
        });
        return;
    }
    case SpecialOfferPriceType::Crystals:
        // The spend comes first and its result decides: when it is refused, nothing is recorded or
        // granted and the offer can be tried again.
        if (!Store::Instance().UseCrystals(_price, GrantReason())) {
            engine::Log::Info("The special offer " + Description() + " was not paid: too few crystals");
            return;
        }
        BuyOnSuccess(AccrualType::Earned);
        return;
    case SpecialOfferPriceType::None:
    case SpecialOfferPriceType::RewardedVideo:
        break;
    }
    BuyOnSuccess(AccrualType::Earned);
}

void SpecialOffer::BuyOnSuccess(AccrualType accrual) {
    // Claim has to come first, because Complete clears the handlers of Claimed that Claim still
    // needs to call.
    Claim(accrual);
    Complete();
}

void StartPackOneChestPlusSoft::BuyOnSuccess(AccrualType accrual) {
    // Switched off before the claim, so the handlers the claim raises already find the starter
    // pack unavailable.
    SpecialOffers::Offers().SetStarterPackAvailable(false);
    SpecialOffer::BuyOnSuccess(accrual);
}

void SpecialOffer::Claim(AccrualType accrual) {
    // Handlers called below may drop the last outside reference to the offer; this one keeps it
    // alive until the contents are granted.
    std::shared_ptr<SpecialOffer> self = shared_from_this();
    // Recorded before either event, because the two-offer view answers both by looking through the
    // bought offers. Raised earlier, the events would make it miss this purchase.
    SpecialOffers::Offers().AddBoughtOffer(self);
    SpecialOffers::OfferBought().SafeInvoke(*this);
    Claimed.SafeInvoke(*this);
    ClaimAction(accrual);
}

void SpecialOffer::Complete() {
    std::weak_ptr<SpecialOffer> weak = weak_from_this();
    auto complete = [weak] {
        auto offer = weak.lock();
        if (!offer)
            return;
        SpecialOffers::Offers().AddCompletedOffer(offer);
        offer->Claimed.Clear();
    };
    // With no offer window open there is no close to wait for, so the run is recorded at once.
    if (!SpecialOffers::IsOfferWindowOpen()) {
        complete();
        return;
    }
    // The id is known only after Add returns, while the handler needs it to remove itself. The
    // shared box is filled by then and carries the id into the handler, which therefore runs for
    // one close only.
    auto handler = std::make_shared<Marvolt::HandlerId>(0);
    *handler = WindowManager::OnClose().Add([handler, complete](WindowID) {
        WindowManager::OnClose().Remove(*handler);
        complete();
    });
}

void SpecialOffer::ClaimAction(AccrualType) { SpecialOfferContentIssued.SafeInvoke(); }

void LegendaryOffer::ClaimAction(AccrualType accrual) {
    Store& store = Store::Instance();
    // Currency is granted straight away; only the chests and cards wait for their popups.
    store.BuyCrystal(_hardCount, GrantReason(), accrual);
    store.BuyCoins(_coinsCount, GrantReason(), false, accrual);
    std::vector<OwedPopup> popups;
    for (int i = 0; i < _chestCount; ++i)
        popups.push_back(OweChest(_chest, "LegendaryOffer"));
    // Added whatever _chestCount is, so the list handed over is never empty and its last popup is
    // the card one.
    popups.push_back(OweCards(_chest, "LegendaryOfferCards", 0, _legendaryCards));
    HandOver(*this, std::move(popups));
}

void EpicOffer::ClaimAction(AccrualType accrual) {
    Store& store = Store::Instance();
    store.BuyCrystal(_hardCount, GrantReason(), accrual);
    store.BuyCoins(_coinsCount, GrantReason(), false, accrual);
    // Braced lists are evaluated left to right, so the chest is owed and shown before the cards.
    HandOver(*this, {OweChest(_chest, "EpicOffer"), OweCards(_chest, "EpicOfferHeroCards", _rareCards, 0)});
}

void OneChestAndHardWithCards::ClaimAction(AccrualType accrual) {
    engine::Log::Info("ClaimAction");
    Store::Instance().BuyCrystal(_hardCount, GrantReason(), accrual);
    HandOver(*this, {OweChest(_chest, "OneSpecialOffer"),
                     OweCards(_chest, "OneChestOfferCards", _rareCards, _legendaryCards)});
}

// Nothing here needs a popup, so the end is reported as soon as the grants are made, without
// HandOver. _handCount is the number of Change boosters.
void BonusOfferWithConsumables::ClaimAction(AccrualType accrual) {
    Store& store = Store::Instance();
    store.BuyCrystal(_hardCount, GrantReason(), accrual);
    store.BuyChange(_handCount, GrantReason());
    store.BuyDestroy(_destroyCount, GrantReason());
    store.BuyShuffle(_shuffleCount, GrantReason());
    SpecialOfferContentIssued.SafeInvoke();
}

void StartPackOneChestPlusSoft::ClaimAction(AccrualType accrual) {
    Store::Instance().BuyCoins(_softCount, GrantReason(), false, accrual);
    // The single chest is also the last popup, so closing it reports that the contents are issued.
    std::vector<OwedPopup> popups{OweChest(_chest, "StarterPack")};
    HandOver(*this, std::move(popups));
}

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
