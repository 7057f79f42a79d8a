#pragma once
// The currency of a hero level's price.

#include "foundation/Nrbf.h"

enum class CostType { Coins = 0, Cristals = 1 };
NRBF_ENUM(CostType, "CostType")
