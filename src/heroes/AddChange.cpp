/*
 * Keeps the skill's count and its reward in step: construction and Upgrade both go through
 * SetCount, and the texts are formatted from the count.
 */
#include "heroes/AddChange.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_add_consumable_change";
}

AddChange::AddChange() : AddChange(1) {}

AddChange::AddChange(int count) { SetCount(count); }

// Overwrites an existing reward in place, so a pointer taken earlier from GetReward shows the new
// count.
void AddChange::SetCount(int count) {
    Change = count;
    if (!Reward)
        Reward = std::make_shared<Brickmoor::Reward>();
    *Reward = Brickmoor::Reward(0, 0, 0, count);
}

std::string AddChange::Description() const { return Format(kDescription, std::to_string(Change)); }

SkillDescription AddChange::GetNextLevelSkillDescription(const Values& next) const {
    if (next.empty() || next[0] == Change)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(Change, next[0]))};
}

void AddChange::Upgrade(const Values& values) { SetCount(ValueAt(values, 0)); }
