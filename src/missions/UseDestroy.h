/*
 * A mission that binds the shared booster counting to the store's UsedDestroy event and its own
 * description key.
 */
#pragma once
// Use the Destroy booster N times.

#include "missions/BoosterMission.h"

#include "store/UsedDestroyEventArgs.h"

namespace Missions {

class UseDestroy : public BoosterMission<UsedDestroyEventArgs> {
public:
    UseDestroy() : BoosterMission(&Store::UsedDestroy, Key) {}
    UseDestroy(int totalCount, ::Missions::Difficulty difficulty)
        : BoosterMission(&Store::UsedDestroy, Key, totalCount, difficulty) {}

    // The record name and the member strings below identify stored data, so renaming the class or
    // its members must leave them as they are.
    NRBF_RECORD("Missions.UseDestroy")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<Mission>();
        f("_currentCount", &UseDestroy::_currentCount);
        f("_totalCount", &UseDestroy::_totalCount);
        f("_difficulty", &UseDestroy::_difficulty);
    }

private:
    static constexpr std::string_view Key = "mission_description_use_destroy_total";
};

} // namespace Missions
