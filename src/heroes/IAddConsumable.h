#pragma once
// A skill that grants boosters for each game.

#include "store/Reward.h"

#include <memory>

class IAddConsumable {
public:
    // The boosters granted: the skill's count in its own booster's slot.
    virtual std::shared_ptr<Brickmoor::Reward> GetReward() const = 0;

protected:
    ~IAddConsumable() = default;
};
