/*
 * Holds a count and a reward that carries it as its first number; the constructors and Upgrade set
 * both through SetCount, so they agree.
 */
#include "heroes/AddDestroy.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_add_consumable_destroy";
}

AddDestroy::AddDestroy() : AddDestroy(1) {}

AddDestroy::AddDestroy(int count) { SetCount(count); }

void AddDestroy::SetCount(int count) {
    destroy = count;
    if (!reward)
        reward = std::make_shared<Brickmoor::Reward>();
    *reward = Brickmoor::Reward(count, 0, 0, 0);
}

std::string AddDestroy::Description() const { return Format(kDescription, std::to_string(destroy)); }

SkillDescription AddDestroy::GetNextLevelSkillDescription(const Values& next) const {
    // With no next value, or one equal to the count, nothing changes and the current level's text
    // serves.
    if (next.empty() || next[0] == destroy)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(destroy, next[0]))};
}

void AddDestroy::Upgrade(const Values& values) { SetCount(ValueAt(values, 0)); }
