/*
 * Runs the card shop's rotation on a saved start time, so a countdown can be resumed from the
 * record. StartSellTimer() counts down what is left; OnTimerComplete() then draws the free pack,
 * restarts the clock and raises OnTimerCompleted, but neither draws a new offer nor starts another
 * countdown. RandomHeroesCard() makes the offer, and BoughtHeroes drives both the price and the
 * cap. The setters save at once.
 */
#include "heroes/StoreHeroesController.h"

#include "heroes/Hero.h"
#include "heroes/HeroesController.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/RemoteData.h"

#include <algorithm>
#include <cstdint>

namespace {

using Marvolt::Nrbf::DateTime;

// DateTime ticks are 100 nanoseconds long, so ten million make a second.
constexpr double kTicksPerSecond = 1e7;

DateTime DeviceNow() { return DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local); }

} // namespace

StoreHeroesController::~StoreHeroesController() = default;

void StoreHeroesController::SetNowHeroes(std::vector<HeroId> heroes) {
    Data().NowHeroes = std::move(heroes);
    Save();
}

void StoreHeroesController::SetPrevHeroes(std::vector<HeroId> heroes) {
    Data().PrevHeroes = std::move(heroes);
    Save();
}

void StoreHeroesController::SetBoughtHeroes(std::vector<HeroId> heroes) {
    Data().BoughtHeroes = std::move(heroes);
    Save();
}

void StoreHeroesController::SetFreeHero(FreePack pack) {
    Data().FreeHeroId = pack.first;
    Data().FreeHeroCardsCount = pack.second;
    Save();
}

void StoreHeroesController::SetFreeHeroAvailable(bool value) {
    FreeHeroAvailableStateChanged.SafeInvoke(value);
    Data().IsFreeHeroAvailable = value;
    Save();
}

void StoreHeroesController::SetStartSellTimerTime(DateTime time) {
    Data().StartTimerTime = time;
    Save();
}

double StoreHeroesController::RotationSeconds() {
    // The setting is in hours: 1.5 gives 5400 seconds. A negative one counts as 0, a rotation that
    // is over as soon as it begins.
    return std::max(0.0,
                    static_cast<double>(static_cast<float>(Marvolt::RemoteData::SellHeroCardsTime)) * 3600.0);
}

double StoreHeroesController::SellTimerSecondsLeft() {
    // With a rotation of 3600 seconds, a start 600 seconds ago leaves 3000, one 4000 seconds ago
    // gives -400, and one in the future gives the full 3600.
    double length = RotationSeconds();
    double sinceStart =
        static_cast<double>(DeviceNow().ticks - Data().StartTimerTime.ticks) / kTicksPerSecond;
    // A start after now (the clock was set back) counts as a start now.
    return length - std::max(0.0, sinceStart);
}

void StoreHeroesController::StartSellTimer() {
    // May run inside the completion of the countdown it drops, which a countdown allows.
    timer_.reset();
    DateTime now = DeviceNow();
    // SellTimerSecondsLeft() only treats a future start as now while it calculates. Storing the
    // corrected start makes the time left shrink from here on, instead of staying at a full
    // rotation until the clock catches up.
    if (Data().StartTimerTime.ticks > now.ticks) {
        engine::Log::Warning("[StoreHeroes] the rotation began after the device's time (the clock was set "
                             "back); it begins now");
        SetStartSellTimerTime(now);
    }
    double left = SellTimerSecondsLeft();
    // This is also the path of a fresh record, whose start lies at the earliest time. No countdown
    // is created, and OnTimerCompleted is raised before this call returns.
    if (left <= 0) {
        OnTimerComplete();
        return;
    }
    timer_ = std::make_unique<Marvolt::TickTimer>(
        static_cast<float>(left), [this] { OnTimerComplete(); },
        [this](float seconds) { OnTimerTicked.SafeInvoke(seconds); });
    timer_->Start();
}

void StoreHeroesController::OnTimerComplete() {
    // Dropped first, so that IsTimerRunning() is false for the listeners below and a countdown
    // they start is not thrown away here.
    timer_.reset();
    if (auto pack = RandomFreeHero()) {
        SetFreeHeroAvailable(true);
        SetFreeHero(*pack);
    } else {
        SetFreeHeroAvailable(false);
    }
    // The new start has to be stored before the event: a listener that calls StartSellTimer() then
    // gets a full rotation, not the one that has just ended.
    SetStartSellTimerTime(DeviceNow());
    OnTimerCompleted.SafeInvoke();
}

std::vector<HeroId> StoreHeroesController::OfferCandidates(std::vector<HeroId> available,
                                                           const std::vector<HeroId>& previous) {
    auto remove = [&](HeroId id) {
        available.erase(std::remove(available.begin(), available.end(), id), available.end());
    };
    // With 6 available and 3 offered last time, 3 remain, still enough for a full offer.
    if (available.size() > 5) {
        for (HeroId id : previous)
            remove(id);
    } else if (available.size() >= 4) {
        for (HeroId id : previous) {
            // Checked before each removal, so the list never falls below 3 here: 5 available lose
            // at most two heroes, 4 lose at most one.
            if (available.size() < 4)
                break;
            remove(id);
        }
    }
    return available;
}

std::vector<HeroId> StoreHeroesController::RandomHeroesCard() {
    // The old offer must be moved before it is cleared, as OfferCandidates() reads it from
    // PrevHeroes.
    Data().PrevHeroes = Data().NowHeroes;
    Data().NowHeroes.clear();
    std::vector<HeroId> available;
    for (const auto& hero : HeroesController::Instance().AllHeroes())
        if (!hero->IsLocked() && !hero->heroInfo->AdsHero)
            available.push_back(hero->Id());
    available = OfferCandidates(std::move(available), Data().PrevHeroes);
    std::vector<HeroId> offer;
    // Each drawn hero leaves the candidates, so none is offered twice. With fewer than three
    // candidates the offer is simply shorter, and empty when there are none.
    while (offer.size() < 3 && !available.empty()) {
        auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(available.size())));
        offer.push_back(available[index]);
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
    }
    Data().NowHeroes = offer;
    Save();
    return offer;
}

std::optional<StoreHeroesController::FreePack> StoreHeroesController::RandomFreeHero() {
    std::vector<HeroId> common, rare, epic;
    HeroId current = Data().FreeHeroId;
    for (const auto& hero : HeroesController::Instance().AllHeroes()) {
        // Leaving out the current free hero keeps the same hero from being drawn for two rotations
        // in a row.
        if (hero->IsLocked() || hero->Id() == current)
            continue;
        switch (hero->RarityType()) {
        case HeroRarity::Common:
            common.push_back(hero->Id());
            break;
        case HeroRarity::Rare:
            rare.push_back(hero->Id());
            break;
        case HeroRarity::Epic:
            epic.push_back(hero->Id());
            break;
        }
    }
    // The upper bound is exclusive, so the roll runs from 0 to 100. A roll of 80 gives one rare
    // card, or three common cards when no rare hero is left.
    int r = engine::Random::Range(0, 101);
    auto pack = FreePackFor(r, common, rare, epic, [](int n) { return engine::Random::Range(0, n); });
    if (!pack)
        engine::Log::Info("[StoreHeroes] no unlocked hero besides " + ToString(current) +
                          " to give a free card pack; none is offered this rotation");
    return pack;
}

int StoreHeroesController::GetCostForHero(const Hero& hero) {
    using Marvolt::RemoteData;
    auto bought = std::count(Data().BoughtHeroes.begin(), Data().BoughtHeroes.end(), hero.Id());
    int price = hero.RarityType() == HeroRarity::Common ? static_cast<int>(RemoteData::SellCommonHeroPrice)
                : hero.RarityType() == HeroRarity::Rare ? static_cast<int>(RemoteData::SellRareHeroPrice)
                                                        : static_cast<int>(RemoteData::SellEpicHeroPrice);
    // The price grows by one base price per card already bought: at a base of 100 the first card
    // costs 100 and the third 300.
    return static_cast<int>(bought + 1) * price;
}

bool StoreHeroesController::CanBuy(const Hero& hero) {
    using Marvolt::RemoteData;
    auto bought = std::count(Data().BoughtHeroes.begin(), Data().BoughtHeroes.end(), hero.Id());
    int cap = hero.RarityType() == HeroRarity::Common ? static_cast<int>(RemoteData::SellCommonHeroCount)
              : hero.RarityType() == HeroRarity::Rare ? static_cast<int>(RemoteData::SellRareHeroCount)
                                                      : static_cast<int>(RemoteData::SellEpicHeroCount);
    return bought < cap;
}

void StoreHeroesController::HeroBought(HeroId id) {
    // Repeated ids are intended, since GetCostForHero() and CanBuy() count them. Neither the cap
    // nor payment is checked here, and the next price rises at once, so read the cost before this
    // call.
    Data().BoughtHeroes.push_back(id);
    Save();
}

std::string StoreHeroesController::GetStoreHeroRarityKey(HeroRarity rarity) {
    switch (rarity) {
    case HeroRarity::Epic:
        return "store_heroCards_epic";
    case HeroRarity::Rare:
        return "store_heroCards_rare";
    case HeroRarity::Common:
        break;
    }
    return "store_heroCards_common";
}
