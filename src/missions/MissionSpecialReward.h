#pragma once
// One slot of the free-chest track: while active it counts down from the moment it became
// active (on the device clock, so across restarts) and then its chest can be claimed.

#include "common/ChestType.h"

#include "foundation/Event.h"
#include "foundation/Nrbf.h"
#include "foundation/TickTimer.h"

#include <memory>

namespace Missions {

class MissionSpecialReward {
public:
    // The state a chest view shows.
    enum class ViewType { Unknown = 0, Active = 1, Available = 2, Completed = 3, NonActive = 4 };

    MissionSpecialReward() = default;
    explicit MissionSpecialReward(::ChestType chestType) : ChestType(chestType) {}

    // Active and counting down.
    Marvolt::Event<> RewardActive;
    // The chest can be claimed.
    Marvolt::Event<> RewardAvailable;
    Marvolt::Event<> RewardClaimed;
    // One second of the countdown: the seconds left.
    Marvolt::Event<float> DurationTick;

    ::ChestType ChestType = ::ChestType::Envelope;
    bool IsActive = false;
    // Device-clock moment the slot became active; 0 ticks while it is not.
    Marvolt::Nrbf::DateTime StartTimerTime;

    // StartTimerTime + the wait − now, in seconds: one minute with the developer cheats, else
    // "missionSpecialGrantCooldown" hours.
    float SecondsLeftUntilAvailable() const;
    bool IsAvailable() const { return IsActive && SecondsLeftUntilAvailable() <= 0; }

    // Makes the slot active (stamped now unless it was already), then raises RewardAvailable
    // when its wait is over, else RewardActive and starts the countdown.
    void Run();
    // A new countdown of what is left: ticks raise DurationTick, the end RewardAvailable.
    void StartTimer();
    // Back to waiting: not active, no stamp, RewardClaimed; the countdown stops.
    void Claim();
    void StopTimer();

    NRBF_RECORD("Missions.MissionSpecialReward")
    template <class F> static void NrbfFields(F& f) {
        f.NotSaved(&MissionSpecialReward::RewardActive);
        f.NotSaved(&MissionSpecialReward::RewardAvailable);
        f.NotSaved(&MissionSpecialReward::RewardClaimed);
        f.NotSaved(&MissionSpecialReward::DurationTick);
        f("ChestType", &MissionSpecialReward::ChestType);
        f("<IsActive>k__BackingField", &MissionSpecialReward::IsActive);
        f("StartTimerTime", &MissionSpecialReward::StartTimerTime);
    }

private:
    std::unique_ptr<Marvolt::TickTimer> _timer;
};

} // namespace Missions
