#include "missions/MissionSpecialReward.h"

#include "missions/Mission.h"

#include "foundation/RemoteData.h"

namespace Missions {

namespace {
constexpr double TicksPerSecond = 10'000'000.0;
}

float MissionSpecialReward::SecondsLeftUntilAvailable() const {
    const double hours = Mission::CheatsEnabled()
                             ? 1.0 / 60.0
                             : static_cast<double>(Marvolt::RemoteData::missionSpecialGrantCooldown.value());
    const double endTicks = static_cast<double>(StartTimerTime.ticks) + hours * 3600.0 * TicksPerSecond;
    return static_cast<float>((endTicks - static_cast<double>(Mission::DeviceNow().ticks)) / TicksPerSecond);
}

void MissionSpecialReward::Run() {
    IsActive = true;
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
