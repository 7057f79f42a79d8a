/*
 * A mission that binds the shared booster counting to the store's UsedChange event and its own
 * description key.
 */
#pragma once
// Use the Change booster N times.

#include "missions/BoosterMission.h"

#include "store/UsedChangeEventArgs.h"

namespace Missions {

class UseChange : public BoosterMission<UsedChangeEventArgs> {
public:
    UseChange() : BoosterMission(&Store::UsedChange, Key) {}
    // Difficulty is spelled in full because the mission's Difficulty() method hides the short
    // name.
    UseChange(int totalCount, ::Missions::Difficulty difficulty)
        : BoosterMission(&Store::UsedChange, Key, totalCount, difficulty) {}

    NRBF_RECORD("Missions.UseChange")
    template <class F> static void NrbfFields(F& f) {
        // The strings are the stored member names, so they must stay even if the members are
        // renamed.
        f.template Base<Mission>();
        f("_totalCount", &UseChange::_totalCount);
        f("_currentCount", &UseChange::_currentCount);
        f("_difficulty", &UseChange::_difficulty);
    }

private:
    static constexpr std::string_view Key = "mission_description_use_change_total";
};

} // namespace Missions
