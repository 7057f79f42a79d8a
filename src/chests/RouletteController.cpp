/*
 * Tops up the roulette's free spins over time, draws the winning slot and grants it. The saved
 * data holds the spin count, the start of the running period and a win not yet granted. Restore
 * turns the time since that start into spins through CatchUp and starts the countdown for the
 * rest, whose completion runs Restore again. SetPending saves a win, and Grant clears it once it
 * is credited or kept as a chest; GrantLeftover grants one left by an earlier run.
 */
#include "chests/RouletteController.h"

#include "chests/CardGenerator.h"
#include "chests/ChestContent.h"
#include "chests/PendingChests.h"
#include "common/AccrualType.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/FloatExtension.h"
#include "foundation/RemoteData.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>

namespace {

using Type = RouletteRewardType;
using Marvolt::TimeManager;
using Marvolt::UI::ViewParam;

// Type, count, chance and WithoutX of the slots. Soft stands here twice, so Pending needs type and
// count together to find a slot. The jackpot's count is 0 because Grant sets its amounts itself.
std::vector<RouletteReward> Table() {
    return {
        {Type::Hard, 15, 10, false},         {Type::Consumable, 3, 30, false},
        {Type::JackPot, 0, 0.5f, true},      {Type::Soft, 200, 100, true},
        {Type::RareCards, 2, 5, false},      {Type::CommonCards, 5, 15, false},
        {Type::LegendaryChest, 1, 1, false}, {Type::Soft, 500, 50, true},
    };
}

Marvolt::Nrbf::DateTime Saved(TimeManager::DateTime time) {
    return Marvolt::Nrbf::DateTime::FromTimePoint(time);
}

// The chest popup's parameters for a chest the roulette grants, its content kept already.
std::shared_ptr<ViewParam> ChestParam(int pendingId) {
    auto param = std::make_shared<ViewParam>("chestType", ChestType::Legendary);
    param->Add("withoutHeroCheck", true);
    param->Add("place", std::string(RouletteController::RewardReason));
    param->Add("pendingChest", pendingId);
    return param;
}

} // namespace

RouletteController::RouletteController() : RouleteRewards(Table()) { Restore(); }

RouletteController::~RouletteController() { StopTimer(); }

int RouletteController::Most() {
    return std::max(0, static_cast<int>(Marvolt::RemoteData::SpinRouleteAdsCount));
}

// The remote value is in hours: 2 gives 7200 seconds.
double RouletteController::PeriodSeconds() {
    return static_cast<double>(static_cast<int>(Marvolt::RemoteData::SpinRouleteAdsRestoreTime)) * 3600.0;
}

TimeManager::DateTime RouletteController::LastTimeGiveReward() {
    return Data().LastTimeGiveReward.ToTimePoint();
}

void RouletteController::SetLastTimeGiveReward(TimeManager::DateTime time) {
    Data().LastTimeGiveReward = Saved(time);
    Save();
}

void RouletteController::SetIsRouletteTutorialComplete(bool complete) {
    Data().IsRouletteTutorialComplete = complete;
    Save();
}

// The result is never below 0: when the clock has been set back, the saved start is moved to now,
// so the wait begins anew and the call also writes the data.
double RouletteController::ElapsedSeconds() {
    const TimeManager::DateTime now = TimeManager::GetCurrentDateTime();
    const double elapsed = std::chrono::duration<double>(now - LastTimeGiveReward()).count();
    if (elapsed >= 0)
        return elapsed;
    engine::Log::Info("The roulette's free-spin period started after now; it starts again now");
    Data().LastTimeGiveReward = Saved(now);
    Save();
    return 0;
}

// Works out the spins and the whole periods to book without touching the saved data. With 0 of 3
// spins, 9000 seconds gone and a period of 3600, periods is 2.5: count becomes 2, periodsPassed 2
// and the timer is wanted. With 1 of 3 spins the same time fills the count to 3, so no timer is
// needed and periodsPassed stays 0.
RouletteController::CatchUpResult RouletteController::CatchUp(int count, int most, double elapsedSeconds,
                                                              double periodSeconds) {
    CatchUpResult result;
    count = std::clamp(count, 0, std::max(0, most));
    if (count == most) {
        result.count = count;
        return result;
    }
    if (periodSeconds <= 0) {
        result.count = most;
        return result;
    }
    const double periods = std::max(0.0, elapsedSeconds) / periodSeconds;
    const double whole = std::trunc(periods);
    // Compared as doubles, so the cast to int is reached only with a number below most, however
    // long the game was away.
    if (count + whole < most) {
        result.periodsPassed = static_cast<int>(whole);
        result.timer = true;
    }
    result.count = static_cast<int>(std::clamp(std::trunc(periods + count), 0.0, static_cast<double>(most)));
    return result;
}

void RouletteController::Restore() {
    if (Data().SpinForAdsCount == Most() && !timer_)
        return;
    StopTimer();
    const CatchUpResult result = CatchUp(Data().SpinForAdsCount, Most(), ElapsedSeconds(), PeriodSeconds());
    if (result.periodsPassed > 0) {
        const auto by = std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(result.periodsPassed * PeriodSeconds()));
        // Moves the start on by whole periods and not to now, so the begun one is kept: 9000
        // seconds gone at 3600 a period leaves 1800 of the next.
        Data().LastTimeGiveReward = Saved(LastTimeGiveReward() + by);
        Save();
    }
    // Comes before the count is set: SetSpinForAdsCount restarts the period from now when it
    // changes the count to one below the most and finds no timer.
    if (result.timer)
        StartTimer();
    SetSpinForAdsCount(result.count);
}

void RouletteController::SetSpinForAdsCount(int count) {
    RouletteData& data = Data();
    if (count == data.SpinForAdsCount)
        return;
    const int most = Most();
    data.SpinForAdsCount = std::clamp(count, 0, most);
    SpinForAdsCountChanged.SafeInvoke(data.SpinForAdsCount);
    // Falling from 3 of 3 to 2 starts a period now; falling on to 1 leaves the running countdown
    // alone.
    if (data.SpinForAdsCount < most && !timer_) {
        data.LastTimeGiveReward = Saved(TimeManager::GetCurrentDateTime());
        StartTimer();
    } else if (data.SpinForAdsCount >= most) {
        StopTimer();
    }
    Save();
}

void RouletteController::StartTimer() {
    StopTimer();
    const float seconds = static_cast<float>(PeriodSeconds() - ElapsedSeconds());
    timerSeconds_ = std::max(0.0f, seconds);
    timer_ = std::make_unique<Marvolt::TickTimer>(
        seconds, [this] { OnTimerComplete(); },
        [this](float left) {
            timerSeconds_ = left;
            AdsSpineTimerTick.SafeInvoke(Marvolt::FloatExtension::ToTimeFormatWithoutNullHours(left));
        });
    timer_->Start();
}

void RouletteController::StopTimer() {
    if (timer_) {
        timer_->Stop();
        // Moved and not destroyed, since a stop may come from inside one of the countdown's own
        // callbacks. The move leaves timer_ null, which Restore and SetSpinForAdsCount test for.
        retired_ = std::move(timer_);
    }
    timerSeconds_ = 0;
}

void RouletteController::OnTimerComplete() {
    // The countdown raising this stays alive until the next one is made.
    retired_ = std::move(timer_);
    timerSeconds_ = 0;
    // Restore counts the spin from the clock; if that is still a little short of the full period,
    // no spin is added and a countdown for the rest begins.
    Restore();
}

std::string RouletteController::GetItemSprite(RouletteRewardType type, float& size) {
    size = 1;
    switch (type) {
    case Type::LegendaryChest:
        return "Roulette/epic_chest";
    case Type::RareCards:
        return "Roulette/rare_2";
    case Type::Hard:
        return "Roulette/crystal";
    case Type::Soft:
        return "Roulette/coin";
    case Type::CommonCards:
        return "Roulette/common_5";
    case Type::Consumable:
        return "Roulette/bonuses";
    case Type::JackPot:
        return "Roulette/jackpot";
    case Type::None:
        break;
    }
    return "Roulette/coin";
}

// Rarest first, equal chances keeping their order; PickWinner depends on this. The table gives
// JackPot 0.5, LegendaryChest 1, RareCards 5 and so on up to Soft at 100.
std::vector<RouletteReward> RouletteController::WheelOrder(const std::vector<RouletteReward>& slots) {
    std::vector<RouletteReward> order = slots;
    std::stable_sort(order.begin(), order.end(),
                     [](const RouletteReward& a, const RouletteReward& b) { return a.Chance < b.Chance; });
    return order;
}

// Returns an index in wheelOrder, or -1 for an empty one. A forced type takes its first slot, or
// index 0 when it is not on the wheel.
int RouletteController::PickWinner(const std::vector<RouletteReward>& wheelOrder, RouletteRewardType forced) {
    if (wheelOrder.empty())
        return -1;
    const int count = static_cast<int>(wheelOrder.size());
    if (forced != Type::None) {
        for (int i = 0; i < count; ++i)
            if (wheelOrder[i].Type == forced)
                return i;
        return 0;
    }
    // Each slot reached gets a roll of its own from 1 to 1000, so a chance counts only once the
    // slots before it have lost. A chance of 10 wins from a roll of 900 up; a chance of 100 gives
    // a limit of 0 and wins whenever it is reached.
    for (int i = 0; i < count; ++i) {
        const int roll = engine::Random::Range(1, 1001);
        if (1000.0f - 10.0f * wheelOrder[i].Chance <= static_cast<float>(roll))
            return i;
    }
    return count - 1;
}

void RouletteController::SetPending(const RouletteReward& slot, const std::string& reason) {
    RouletteData& data = Data();
    data.PendingRewardType = slot.Type;
    data.PendingRewardCount = slot.Count;
    data.PendingRewardChance = slot.Chance;
    data.PendingSpinReason = reason;
    Save();
}

RouletteReward RouletteController::Pending() {
    const RouletteData& data = Data();
    RouletteReward slot(data.PendingRewardType, data.PendingRewardCount, data.PendingRewardChance, false);
    // WithoutX is not among the saved fields, so it comes from the table; it stays false when no
    // slot matches.
    for (const RouletteReward& table : RouleteRewards)
        if (table.Type == slot.Type && table.Count == slot.Count)
            slot.WithoutX = table.WithoutX;
    return slot;
}

// The switch first readies the chest and the popup's parameters; coins and crystals of the
// currency slots are credited after it. With withPopup false a chest is still kept as pending,
// just not opened.
bool RouletteController::Grant(const RouletteReward& slot, const std::string& reason, bool withPopup) {
    Store& store = Store::Instance();
    int pendingChest = 0;
    std::shared_ptr<ViewParam> param;
    switch (slot.Type) {
    case Type::Hard:
    case Type::Soft:
        break;
    case Type::LegendaryChest:
        pendingChest = PendingChests::Instance().Asked(ChestType::Legendary, RewardReason);
        param = ChestParam(pendingChest);
        break;
    case Type::RareCards:
    case Type::CommonCards: {
        const bool rare = slot.Type == Type::RareCards;
        CardGenerator::Cards cards =
            CardGenerator::Instance().FixedCards(rare ? 0 : slot.Count, rare ? slot.Count : 0, 0);
        pendingChest = PendingChests::Instance().WithContent(
            0, ChestType::Legendary, RewardReason,
            ChestContent(cards.coins, 0, 0, 0, 0, std::move(cards.heroes)));
        param = ChestParam(pendingChest);
        param->Add("initForCards", true);
        param->Add(rare ? "rareCards" : "commonCards", static_cast<int>(slot.Count));
        break;
    }
    case Type::Consumable:
    case Type::JackPot: {
        int coin = 0, crystal = 0, shuffle = 0, destroy = 0, change = 0;
        if (slot.Type == Type::JackPot) {
            coin = 1000;
            crystal = 80;
            shuffle = destroy = change = 3;
        } else {
            // Rolls 1 to 3: 1 puts the slot's count into shuffle, 2 into destroy, 3 into change;
            // the other amounts stay 0.
            const int booster = engine::Random::Range(1, 4);
            (booster == 3 ? change : booster == 2 ? destroy : shuffle) = slot.Count;
        }
        pendingChest = PendingChests::Instance().WithContent(
            0, ChestType::Legendary, RewardReason, ChestContent(coin, crystal, shuffle, change, destroy, {}));
        param = ChestParam(pendingChest);
        param->Add("initForConsumables", true);
        param->Add("coin", coin);
        param->Add("crystal", crystal);
        param->Add("shuffle", shuffle);
        param->Add("destroy", destroy);
        param->Add("change", change);
        break;
    }
    default:
        engine::Log::Error("The roulette slot type " + std::to_string(static_cast<int>(slot.Type)) +
                           " is out of range; nothing was granted");
        // Cleared here too, so the next GrantLeftover does not meet the same slot again.
        Data().PendingRewardType = Type::None;
        Save();
        return false;
    }
    Services::AnalyticsCollector::Instance().RouletteRewardClaimed(RouletteRewardTypeName(slot.Type),
                                                                   slot.Count, slot.Chance, reason);
    if (slot.Type == Type::Hard)
        store.BuyCrystal(slot.Count, RewardReason, AccrualType::Earned);
    else if (slot.Type == Type::Soft)
        store.BuyCoins(slot.Count, RewardReason, false, AccrualType::Earned);
    Data().PendingRewardType = Type::None;
    Save();
    if (param && withPopup)
        PopupManager::Open(PopupID::ChestPopup, param);
    return true;
}

void RouletteController::GrantLeftover() {
    if (!HasPending())
        return;
    // Slot and reason are copied first, since Grant clears the pending type.
    const RouletteReward slot = Pending();
    const std::string reason = Data().PendingSpinReason;
    engine::Log::Info(std::string("The roulette's ") + RouletteRewardTypeName(slot.Type) + " " +
                      std::to_string(slot.Count) + " won in the last run is granted now");
    Grant(slot, reason, false);
    if (reason == "Tutorial")
        SetIsRouletteTutorialComplete(true);
}
