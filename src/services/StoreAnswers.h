#pragma once
// What the services ask of the store, in one interface that the store installs
// (InstallStoreAnswers, run as every program that links the game starts): the wallet's counts
// and the membership that the analytics, the statistics and the ads read, the place a booster
// was last used from, the free gift's time left for the away reminders, and the store's events
// that the collector, the statistics and the ads listen to. The services stand beneath the
// store; until it has installed its answers the defaults of this class answer: empty wallet,
// no membership, no free gift, and the events are not heard.
//
// Main thread only.

#include "engine/Installable.h"

#include <functional>
#include <string>

namespace Services {

class AnalyticsCollector;

class StoreAnswers : public engine::Installable<StoreAnswers> {
public:
    virtual ~StoreAnswers() = default;

    // The wallet (Store::Instance(): asking makes the store when there is none yet).
    virtual int Coins() { return 0; }
    virtual int Crystals() { return 0; }
    virtual int Shuffles() { return 0; }
    virtual int Destroys() { return 0; }
    virtual int Changes() { return 0; }

    // The player's membership (MembershipState::Instance().IsMember()).
    virtual bool IsMember() { return false; }
    // The place a booster was last used from ("GameBoard" ...).
    virtual std::string LastPlaceOfUse() { return "GameBoard"; }
    // The seconds until the special offers' free gift comes again.
    virtual double FreeGiftSecondsLeft() { return 0; }

    // Subscribes the collector's reports of the store (its Store_ handlers, SpecialOffers_Claimed,
    // the wallet's spendings and DialogExpended_CancelClicked), the collector their owner; the
    // wallet's report makes the store. Removes the owner's handlers.
    virtual void SubscribeAnalytics(AnalyticsCollector& collector) {}
    virtual void UnsubscribeAnalytics(const void* owner) {}

    // Adds handlers to a used shuffle and a used change (Store::UsedShuffle, UsedChange), and
    // removes the owner's.
    virtual void SubscribeUsed(std::function<void()> shuffle, std::function<void()> change,
                               const void* owner) {}
    virtual void UnsubscribeUsed(const void* owner) {}

    // Adds a handler to a confirmed real-money purchase (PurchaseService::Confirmed), and
    // removes the owner's.
    virtual void SubscribePurchaseConfirmed(std::function<void()> confirmed, const void* owner) {}
    virtual void UnsubscribePurchaseConfirmed(const void* owner) {}
};

} // namespace Services
