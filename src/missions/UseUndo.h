/*
 * A mission that binds the shared booster counting to the store's UsedUndo event and its own
 * description key.
 */
#pragma once
// Use the Undo booster N times.

#include "missions/BoosterMission.h"

#include "store/UsedUndoEventArgs.h"

namespace Missions {

class UseUndo : public BoosterMission<UsedUndoEventArgs> {
public:
    UseUndo() : BoosterMission(&Store::UsedUndo, Key) {}
    UseUndo(int totalCount, ::Missions::Difficulty difficulty)
        : BoosterMission(&Store::UsedUndo, Key, totalCount, difficulty) {}

    NRBF_RECORD("Missions.UseUndo")
    template <class F> static void NrbfFields(F& f) {
        // Names Mission as the stored base, not the BoosterMission template that the class derives
        // from directly.
        f.template Base<Mission>();
        f("_totalCount", &UseUndo::_totalCount);
        f("_currentCount", &UseUndo::_currentCount);
        f("_difficulty", &UseUndo::_difficulty);
    }

private:
    static constexpr std::string_view Key = "mission_description_use_undo_total";
};

} // namespace Missions
