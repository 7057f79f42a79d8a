#pragma once
// A use of the Destroy booster, with the piece it removed.

#include "store/UseConsumableEventArgs.h"

#include <string>

class UsedDestroyEventArgs : public UseConsumableEventArgs {
public:
    // The sprite name of the removed piece.
    std::string EntityId;
};
