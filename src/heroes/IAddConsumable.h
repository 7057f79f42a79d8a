#pragma once
// A skill that grants boosters for each game.

#include "heroes/SkillReward.h"

#include <memory>

class IAddConsumable {
public:
    // The boosters granted: the skill's count in its own booster's slot.
    virtual std::shared_ptr<SkillReward> GetReward() const = 0;

protected:
    ~IAddConsumable() = default;
};
