#pragma once
// What the services ask of the heroes, in one interface that the heroes install
// (InstallHeroAnswers, run as every program that links the game starts): a hero's level and
// its upgrade's cost for the analytics, the store's bought hero cards and their sale's time
// left for the away reminders, and the heroes' events that the collector listens to. The
// services stand beneath the heroes; until they have installed their answers the defaults of
// this class answer: level 0, no cost, nothing bought, and the events are not heard.
//
// Main thread only.

#include "common/HeroId.h"
#include "engine/Installable.h"

namespace Services {

class AnalyticsCollector;

class HeroAnswers : public engine::Installable<HeroAnswers> {
public:
    virtual ~HeroAnswers() = default;

    // The hero's level index, 0 for none (HeroesController::Instance(): asking makes it).
    virtual int LevelIndex(HeroId hero) { return 0; }
    // The cost of the hero's current upgrade level, 0 for none.
    virtual int UpgradeCost(HeroId hero) { return 0; }

    // Whether the store's hero cards were bought in this sale, and the sale's seconds left
    // (StoreHeroesController).
    virtual bool HeroCardsBought() { return false; }
    virtual double HeroSaleSecondsLeft() { return 0; }

    // Subscribes the collector's reports of a hero unlocked and upgraded and of a card added
    // (Hero::Unlocked, Hero::Upgraded, HeroServices::AddCard), the collector their owner;
    // removes the owner's handlers.
    virtual void SubscribeAnalytics(AnalyticsCollector& collector) {}
    virtual void UnsubscribeAnalytics(const void* owner) {}
};

} // namespace Services
