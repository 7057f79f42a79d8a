#pragma once
// A count toward a target, saved with its mission and shown in a bar by the mission plates
// and the building cards: ValueCurrent of ValueDo, from ValueFrom (0 for missions).

#include "foundation/Nrbf.h"

namespace Missions {

class Progress {
public:
    int32_t ValueFrom = 0;
    int32_t ValueCurrent = 0;
    int32_t ValueDo = 0;

    Progress() = default;
    Progress(int valueFrom, int valueDo, int valueCurrent)
        : ValueFrom(valueFrom), ValueCurrent(valueCurrent), ValueDo(valueDo) {}

    // ValueCurrent / ValueDo × 100, at most 100; 0 for a target of 0 or less.
    float Percent() const;

    NRBF_RECORD("Missions.Progress")
    template <class F> static void NrbfFields(F& f) {
        f("ValueFrom", &Progress::ValueFrom);
        f("ValueCurrent", &Progress::ValueCurrent);
        f("ValueDo", &Progress::ValueDo);
    }
};

} // namespace Missions
