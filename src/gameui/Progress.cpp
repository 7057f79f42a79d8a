/*
 * Works out how far a count has come toward its target, as a percentage.
 */
#include "gameui/Progress.h"

#include <algorithm>

namespace Missions {

float Progress::Percent() const {
    if (ValueDo <= 0)
        return 0;
    // The casts avoid integer division: 3 of 8 gives 37.5, and 12 of 8 is cut to 100.
    return std::min(100.0f, static_cast<float>(ValueCurrent) / static_cast<float>(ValueDo) * 100.0f);
}

} // namespace Missions
