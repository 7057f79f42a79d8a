/*
 * Answers the services' questions about heroes by asking the hero controllers at the moment of
 * each call, and connects the analytics collector to the heroes' events. InstallHeroAnswers hands
 * the object over.
 */
#include "heroes/GameHeroAnswers.h"

#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "services/AnalyticsCollector.h"
#include "services/HeroAnswers.h"

#include <memory>

namespace {

// An unknown hero gives 0, the same answer as a hero at its first level.
int HeroLevelIndex(HeroId id) {
    auto hero = HeroesController::Instance().GetHero(id);
    return hero ? hero->LevelIndex : 0;
}

class GameHeroAnswers final : public Services::HeroAnswers {
public:
    int LevelIndex(HeroId id) override { return HeroLevelIndex(id); }
    int UpgradeCost(HeroId id) override {
        auto hero = HeroesController::Instance().GetHero(id);
        // This is the entry of the level already reached; Hero::NextLevelCost reads the one after
        // it.
        auto info = hero ? hero->CurrentLevelInfo() : nullptr;
        return info ? info->upgradeCost : 0;
    }
    bool HeroCardsBought() override { return !StoreHeroesController::Instance().BoughtHeroes().empty(); }
    double HeroSaleSecondsLeft() override { return StoreHeroesController::Instance().SellTimerSecondsLeft(); }

    void SubscribeAnalytics(Services::AnalyticsCollector& collector) override {
        Services::AnalyticsCollector* c = &collector;
        // The collector's address is also the owner key, so UnsubscribeAnalytics must get that
        // same pointer, and before the collector is destroyed.
        Hero::Unlocked().Add(
            [c](const HeroUnlockedEventArgs& args) {
                // Level indexes start at 0, so index 0 is reported as level 1.
                c->ProgressCharLevelUp(ToString(args.Id), HeroLevelIndex(args.Id) + 1);
            },
            c);
        Hero::Upgraded().Add([c](HeroId id) { c->HeroUpgraded(id); }, c);
        HeroServices::AddCard().Add([c](HeroId hero, int count) { c->Store_AddCard(hero, count); }, c);
    }
    void UnsubscribeAnalytics(const void* owner) override {
        Hero::Unlocked().RemoveOwner(owner);
        Hero::Upgraded().RemoveOwner(owner);
        HeroServices::AddCard().RemoveOwner(owner);
    }
};

} // namespace

void InstallHeroAnswers() { Services::HeroAnswers::Install(std::make_shared<GameHeroAnswers>()); }
