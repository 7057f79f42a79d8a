#pragma once
// The roulette's rules and free spins: the eight slots of the wheel, the free spins the
// player holds (at most SpinRouleteAdsCount), each spent one coming back
// SpinRouleteAdsRestoreTime hours after its period began, one at a time, on the network
// clock; the rule that picks a spin's winning slot (engine::Random), and what each slot
// grants (reason "RouletteReward"). The record (file MD5("RouletteData")) is saved on every
// change.
//
// A spin's won slot is saved as pending together with what paid for it and granted when
// the wheel stops; a start that finds one still pending grants it (chests through the
// pending chests, which the start grants next). A period start that lies in the future (the
// clock moved back, or the switch from the device clock to the network clock) is taken as
// now. The restoration timer lives only in memory: the controller rebuilds it when it is
// made (the catch-up) and again when it runs out, from the saved period start, so a pause
// longer than a period restores every spin it covered. Main thread only.

#include "chests/RouletteData.h"
#include "chests/RouletteReward.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TickTimer.h"
#include "foundation/TimeManager.h"

#include <memory>
#include <string>
#include <vector>

class RouletteController : public Marvolt::Manager<RouletteController, RouletteData> {
public:
    // The place and reason of every roulette grant.
    static constexpr const char* RewardReason = "RouletteReward";

    // The eight slots in table order; not saved.
    const std::vector<RouletteReward> RouleteRewards;

    // The new count of free spins.
    Marvolt::Event<int> SpinForAdsCountChanged;
    // The time left until the next free spin, as a countdown shows it, once a second while
    // a spin is being restored.
    Marvolt::Event<const std::string&> AdsSpineTimerTick;

    ~RouletteController() override;

    bool TickTimerInProgress() const { return timer_ != nullptr; }
    // The seconds the restoration timer has left; 0 without one.
    float TimerSecondsLeft() const { return timerSeconds_; }

    Marvolt::TimeManager::DateTime LastTimeGiveReward();
    void SetLastTimeGiveReward(Marvolt::TimeManager::DateTime time);
    bool IsRouletteTutorialComplete() { return Data().IsRouletteTutorialComplete; }
    void SetIsRouletteTutorialComplete(bool complete);
    int SpinForAdsCount() { return Data().SpinForAdsCount; }
    // Clamped to 0..SpinRouleteAdsCount and saved; a count below the maximum starts a period
    // now unless one runs, the maximum ends the one that runs.
    void SetSpinForAdsCount(int count);

    // The slot's picture under Sprites/Roulette/ by type ("coin" for any other); size is 1.
    static std::string GetItemSprite(RouletteRewardType type, float& size);

    // The slots in the wheel's order: by ascending chance, equal chances in table order.
    static std::vector<RouletteReward> WheelOrder(const std::vector<RouletteReward>& slots);
    // The winning index in a list in wheel order: with a forced type (not None) the first
    // slot of that type, or the first slot when none has it; otherwise each slot in turn
    // rolls 1..1000 and wins when 1000 - 10 x chance is at most the roll. When no slot wins
    // (none has chance 100) the last slot of the order does. -1 for an empty list.
    static int PickWinner(const std::vector<RouletteReward>& wheelOrder,
                          RouletteRewardType forced = RouletteRewardType::None);

    // What the catch-up makes of a saved state: count spins of most, a period that started
    // elapsedSeconds ago (0 when that lay in the future) of periodSeconds each.
    struct CatchUpResult {
        int count = 0;
        // Whole periods the period start moves on by.
        int periodsPassed = 0;
        // A timer runs for the rest of the current period.
        bool timer = false;
    };
    static CatchUpResult CatchUp(int count, int most, double elapsedSeconds, double periodSeconds);

    // A spin has won the slot: it is saved as pending with the spin's reason.
    void SetPending(const RouletteReward& slot, const std::string& reason);
    bool HasPending() { return Data().PendingRewardType != RouletteRewardType::None; }
    RouletteReward Pending();

    // Grants a won slot: "roulette_used" with the spin's reason, then coins or crystals
    // through the store, or the chest popup for the chest kinds (their content kept as a
    // pending chest first); clears the pending slot. withPopup false (the start-up's grant)
    // keeps the chest kinds as pending chests only, for the start to grant. A type outside
    // the table is an error with a log line and grants nothing (false).
    bool Grant(const RouletteReward& slot, const std::string& reason, bool withPopup = true);
    // At start: grants a slot the last run won and did not grant (a tutorial spin's grant
    // also completes the tutorial).
    void GrantLeftover();

private:
    friend class Marvolt::Manager<RouletteController, RouletteData>;
    RouletteController();

    // Rebuilds the count and the timer from the saved period start.
    void Restore();
    void StartTimer();
    void OnTimerComplete();
    void StopTimer();
    // Seconds since the period start; a start in the future becomes now (and is saved).
    double ElapsedSeconds();
    static double PeriodSeconds();
    static int Most();

    std::unique_ptr<Marvolt::TickTimer> timer_;
    // The timer that has just run out, kept until the next one (its completion is under way).
    std::unique_ptr<Marvolt::TickTimer> retired_;
    float timerSeconds_ = 0;
};
