#pragma once
// Weak handles to scene objects; see Object.h.
#include "engine/Object.h"
