#pragma once
// A use of the Shuffle booster.

#include "store/UseConsumableEventArgs.h"

class UsedShuffleEventArgs : public UseConsumableEventArgs {};
