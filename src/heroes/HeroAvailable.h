#pragma once
// Whether a hero takes part in the game at all; only available heroes are listed anywhere.

#include "foundation/Nrbf.h"

enum class HeroAvailable { False = 0, True = 1 };
NRBF_ENUM(HeroAvailable, "HeroAvailable")
