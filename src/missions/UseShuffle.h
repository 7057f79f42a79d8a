/*
 * A mission that binds the shared booster counting to the store's UsedShuffle event and its own
 * description key.
 */
#pragma once
// Use the Shuffle booster N times.

#include "missions/BoosterMission.h"

#include "store/UsedShuffleEventArgs.h"

namespace Missions {

class UseShuffle : public BoosterMission<UsedShuffleEventArgs> {
public:
    UseShuffle() : BoosterMission(&Store::UsedShuffle, Key) {}
    UseShuffle(int totalCount, ::Missions::Difficulty difficulty)
        : BoosterMission(&Store::UsedShuffle, Key, totalCount, difficulty) {}

    NRBF_RECORD("Missions.UseShuffle")
    template <class F> static void NrbfFields(F& f) {
        // The counts and the difficulty are inherited members, listed here under the names they
        // are stored by.
        f.template Base<Mission>();
        f("_currentCount", &UseShuffle::_currentCount);
        f("_totalCount", &UseShuffle::_totalCount);
        f("_difficulty", &UseShuffle::_difficulty);
    }

private:
    // Static, so it can be handed to the base constructor before this object's own members exist.
    static constexpr std::string_view Key = "mission_description_use_shuffle_total";
};

} // namespace Missions
