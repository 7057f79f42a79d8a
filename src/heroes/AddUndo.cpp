/*
 * Stores a count together with the reward that grants it, both written by SetCount, and builds the
 * current and next level's texts from the count.
 */
#include "heroes/AddUndo.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_add_consumable_undo";
}

AddUndo::AddUndo() : AddUndo(1) {}

AddUndo::AddUndo(int count) { SetCount(count); }

// A count of 2 makes the reward (0, 2, 0, 0), written into the same object at each upgrade.
void AddUndo::SetCount(int count) {
    undo = count;
    if (!reward)
        reward = std::make_shared<Brickmoor::Reward>();
    *reward = Brickmoor::Reward(0, count, 0, 0);
}

std::string AddUndo::Description() const { return Format(kDescription, std::to_string(undo)); }

SkillDescription AddUndo::GetNextLevelSkillDescription(const Values& next) const {
    if (next.empty() || next[0] == undo)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(undo, next[0]))};
}

void AddUndo::Upgrade(const Values& values) { SetCount(ValueAt(values, 0)); }
