/*
 * Connects the services to the store: balances, booster counts and membership are read from the
 * live singletons when asked, and store events are passed on to the listeners beneath. Each
 * subscription carries an owner pointer, and the matching unsubscribe call removes handlers by
 * that pointer, so a listener must use the same address for both. The adapter keeps no state of
 * its own. InstallStoreAnswers puts it in place, and has to run before the services can get
 * answers from it.
 */
#include "store/GameStoreAnswers.h"

#include "services/AnalyticsCollector.h"
#include "services/StoreAnswers.h"
#include "store/ConsumableButton.h"
#include "store/ConsumableExpendedDialog.h"
#include "store/ConverterDialog.h"
#include "store/MembershipState.h"
#include "store/PurchaseService.h"
#include "store/SpecialOffers.h"
#include "store/Store.h"

#include <memory>
#include <utility>

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOfferPriceType;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;

class GameStoreAnswers final : public Services::StoreAnswers {
public:
    int Coins() override { return Store::Instance().AllCoin(); }
    int Crystals() override { return Store::Instance().AllCrystal(); }
    int Shuffles() override { return Store::Instance().ShuffleCount(); }
    int Destroys() override { return Store::Instance().DestroyCount(); }
    int Changes() override { return Store::Instance().ChangeCount(); }
    bool IsMember() override { return MembershipState::Instance().IsMember(); }
    std::string LastPlaceOfUse() override { return ToString(ConsumableButton::LastPlaceOfUse); }
    double FreeGiftSecondsLeft() override { return SpecialOffers::Offers().DurationFreeGiftSecondsLeft(); }

    // The lambdas hold the collector as a raw pointer and also use it as the owner. The collector
    // must therefore call UnsubscribeAnalytics with its own address before it is destroyed, or a
    // later store event would call into a dead object.
    void SubscribeAnalytics(Services::AnalyticsCollector& collector) override {
        Services::AnalyticsCollector* c = &collector;
        using Offer = Services::AnalyticsCollector::OfferPriceType;
        Store::AnalyticsProductBought().Add(
            [c](const std::string& name, int count, int cost, const std::string& currency) {
                c->Store_AnalyticsProductBought(name, count, cost, currency);
            },
            c);
        Store::AnalyticsCrystalGain().Add(
            [c](int count, const std::string& reason, AccrualType type) {
                c->Store_AnalyticsCrystalsGain(count, reason, type);
            },
            c);
        Store::AnalyticsCoinGain().Add(
            [c](int count, const std::string& reason, AccrualType type) {
                c->Store_AnalyticsCoinsGain(count, reason, type);
            },
            c);
        Store::AnalyticsDestroySpent().Add([c] { c->Store_AnalyticsDestroySpent(); }, c);
        Store::AnalyticsDestroyGained().Add(
            [c](int count, const std::string& reason) { c->Store_AnalyticsDestroyGained(count, reason); }, c);
        Store::AnalyticsChangeSpent().Add([c] { c->Store_AnalyticsChangeSpent(); }, c);
        Store::AnalyticsChangeGained().Add(
            [c](int count, const std::string& reason) { c->Store_AnalyticsChangeGained(count, reason); }, c);
        Store::AnalyticsUndoSpent().Add([c] { c->Store_AnalyticsUndoSpent(); }, c);
        Store::AnalyticsUndoGained().Add(
            [c](int count, const std::string& reason) { c->Store_AnalyticsUndoGained(count, reason); }, c);
        Store::AnalyticsShuffleSpent().Add([c] { c->Store_AnalyticsShuffleSpent(); }, c);
        Store::AnalyticsShuffleGained().Add(
            [c](int count, const std::string& reason) { c->Store_AnalyticsShuffleGained(count, reason); }, c);
        SpecialOffers::ClaimedAnalytics().Add(
            [c](int index, int price, SpecialOfferPriceType priceType, float secondsLeft) {
                // Translates the store's price type into the collector's own enum, so the
                // collector need not know the offer types. A type other than the three tested here
                // is reported as Other.
                const Offer type = priceType == SpecialOfferPriceType::RewardedVideo ? Offer::RewardedVideo
                                   : priceType == SpecialOfferPriceType::Crystals    ? Offer::Crystals
                                   : priceType == SpecialOfferPriceType::Currency    ? Offer::Currency
                                                                                     : Offer::Other;
                // The cast drops the fraction: 59.9 seconds left is reported as 59.
                c->SpecialOffers_Claimed(index, price, type, static_cast<int64_t>(secondsLeft));
            },
            c);
        // Coins and crystals spent, with the item they paid for.
        Store::Instance().WalletReported.Add(
            [c](const WalletReport& report) {
                // Only spends pass. A spend of 30 crystals reaches GlobalHardSpent with its reason
                // and 30; a wallet type other than coin or crystal is passed over.
                if (report.What != WalletReport::Kind::Spend)
                    return;
                if (report.Type == WalletType::Coin)
                    c->GlobalSoftSpent(report.Reason, report.Count);
                else if (report.Type == WalletType::Crystal)
                    c->GlobalHardSpent(report.Reason, report.Count);
            },
            c);
        ConsumableExpendedDialog::CancelClicked().Add(
            [c](const std::string& type) { c->DialogExpended_CancelClicked(type); }, c);
    }

    void UnsubscribeAnalytics(const void* owner) override {
        // A braced list of pointers needs one common type, so the events are grouped by handler
        // signature: these pass no arguments, the next group an int and a string.
        for (auto* event : {&Store::AnalyticsDestroySpent(), &Store::AnalyticsChangeSpent(),
                            &Store::AnalyticsUndoSpent(), &Store::AnalyticsShuffleSpent()})
            event->RemoveOwner(owner);
        for (auto* event : {&Store::AnalyticsDestroyGained(), &Store::AnalyticsChangeGained(),
                            &Store::AnalyticsUndoGained(), &Store::AnalyticsShuffleGained()})
            event->RemoveOwner(owner);
        Store::AnalyticsProductBought().RemoveOwner(owner);
        Store::AnalyticsCoinGain().RemoveOwner(owner);
        Store::AnalyticsCrystalGain().RemoveOwner(owner);
        SpecialOffers::ClaimedAnalytics().RemoveOwner(owner);
        ConsumableExpendedDialog::CancelClicked().RemoveOwner(owner);
        // This event belongs to the store object, while the ones above are reached through static
        // calls. The check keeps the removal from asking for a store that does not exist.
        if (Store::HasInstance())
            Store::Instance().WalletReported.RemoveOwner(owner);
    }

    void SubscribeUsed(std::function<void()> shuffle, std::function<void()> change,
                       const void* owner) override {
        // The event arguments are dropped, as the callbacks take none. Both callbacks must be
        // non-empty: calling an empty std::function throws, and that would happen only when the
        // event fires.
        Store::UsedShuffle().Add([shuffle = std::move(shuffle)](const UsedShuffleEventArgs&) { shuffle(); },
                                 owner);
        Store::UsedChange().Add([change = std::move(change)](const UsedChangeEventArgs&) { change(); },
                                owner);
    }
    void UnsubscribeUsed(const void* owner) override {
        Store::UsedShuffle().RemoveOwner(owner);
        Store::UsedChange().RemoveOwner(owner);
    }

    void SubscribePurchaseConfirmed(std::function<void()> confirmed, const void* owner) override {
        // The confirmed pack is not passed on, so the listener learns that a purchase went through
        // but not which one.
        PurchaseService::Confirmed().Add([confirmed = std::move(confirmed)](Pack) { confirmed(); }, owner);
    }
    void UnsubscribePurchaseConfirmed(const void* owner) override {
        PurchaseService::Confirmed().RemoveOwner(owner);
    }
};

} // namespace

void InstallStoreAnswers() {
    Services::StoreAnswers::Install(std::make_shared<GameStoreAnswers>());
    InstallConvertOfferDialog();
}
