#include "missions/Missions.h"

#include "engine/Resettable.h"

#include <memory>

namespace Missions {

namespace {

struct State {
    Missions::Pack pack;
    Marvolt::Event<> specialRewardAvailable, specialRewardClaimed, completed, claimed, finished;
};

State& TheState() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        engine::Resettable::Register([] { state.reset(); });
    }
    return *state;
}

} // namespace

bool Missions::HasNotifications() { return NotificationsCount() > 0; }
int Missions::NotificationsCount() { return 0; }
Missions::Pack& Missions::MissionsPack() { return TheState().pack; }

Marvolt::Event<>& Missions::SpecialRewardAvailable() { return TheState().specialRewardAvailable; }
Marvolt::Event<>& Missions::SpecialRewardClaimed() { return TheState().specialRewardClaimed; }
Marvolt::Event<>& Missions::Completed() { return TheState().completed; }
Marvolt::Event<>& Missions::Claimed() { return TheState().claimed; }
Marvolt::Event<>& Missions::Finished() { return TheState().finished; }

} // namespace Missions
