#pragma once
// The leagues a player climbs through, with their saved numbers.

#include "foundation/Nrbf.h"

#include <cstdint>

enum class LeagueType : int32_t {
    None = 0,
    Bootcamp = 1,
    Quella = 2,
    Medieval = 3,
    Modern = 4,
    Hitech = 5,
    Ultimate = 6
};

NRBF_ENUM(LeagueType, "LeagueType")
