#pragma once
// The kinds of chest the game hands out.

#include "foundation/Nrbf.h"

#include <cstdint>

enum class ChestType : int32_t {
    Envelope = 1,
    Box = 2,
    Gold = 3,
    Gift = 4,
    Legendary = 5,
    Subscription = 6,
    Tutorial = 7,
};
NRBF_ENUM(ChestType, "ChestType")
