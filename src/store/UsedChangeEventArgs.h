#pragma once
// A use of the Change booster.

#include "store/UseConsumableEventArgs.h"

class UsedChangeEventArgs : public UseConsumableEventArgs {};
