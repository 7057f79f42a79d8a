#pragma once
// How hard a mission is; also the index of its slot among the three current missions and of
// its plate on the missions screen.

#include "foundation/Nrbf.h"

namespace Missions {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
NRBF_ENUM(Difficulty, "Missions.Difficulty")

} // namespace Missions
