/*
 * Runs one slot's wait from a device-clock stamp: Run sets the stamp if there is none and either
 * raises RewardAvailable or starts a countdown that will, and Claim clears both stamp and
 * countdown. The time left is worked out from the stamp, not kept by the timer.
 */
#include "missions/MissionSpecialReward.h"

#include "missions/Mission.h"

#include "foundation/RemoteData.h"

namespace Missions {

float MissionSpecialReward::SecondsLeftUntilAvailable() const {
    // With cheats the wait is 1/60 hour, or 60 seconds, so a stamp 20 seconds old leaves 40.
    const double hours = Mission::CheatsEnabled()
                             ? 1.0 / 60.0
                             : static_cast<double>(Marvolt::RemoteData::missionSpecialGrantCooldown.value());
    return Mission::SecondsUntil(StartTimerTime, hours);
}

void MissionSpecialReward::Run() {
    IsActive = true;
    // An existing stamp is kept, so running a loaded slot again does not restart its wait.
    if (StartTimerTime.ticks == 0)
        StartTimerTime = Mission::DeviceNow();
    if (SecondsLeftUntilAvailable() <= 0) {
        StopTimer();
        RewardAvailable.SafeInvoke();
        return;
    }
    RewardActive.SafeInvoke();
    StartTimer();
}

void MissionSpecialReward::StartTimer() {
    StopTimer();
    _timer = std::make_unique<Marvolt::TickTimer>(
        SecondsLeftUntilAvailable(), [this] { RewardAvailable.SafeInvoke(); },
        [this](float seconds) { DurationTick.SafeInvoke(seconds); });
    _timer->Start();
}

void MissionSpecialReward::StopTimer() {
    if (_timer)
        _timer->Stop();
    _timer.reset();
}

void MissionSpecialReward::Claim() {
    IsActive = false;
    StartTimerTime = {};
    StopTimer();
    RewardClaimed.SafeInvoke();
}

} // namespace Missions
