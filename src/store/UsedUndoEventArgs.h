#pragma once
// A use of the Undo booster.

#include "store/UseConsumableEventArgs.h"

class UsedUndoEventArgs : public UseConsumableEventArgs {};
