/*
 * Ties a count to a reward object and formats the skill's texts from that count, with SetCount as
 * the one place here that changes either.
 */
#include "heroes/AddShuffle.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_add_consumable_shuffle";
}

AddShuffle::AddShuffle() : AddShuffle(1) {}

AddShuffle::AddShuffle(int count) { SetCount(count); }

// A count of 3 makes the reward (0, 0, 3, 0); the object is created once and then overwritten.
void AddShuffle::SetCount(int count) {
    shuffle = count;
    if (!reward)
        reward = std::make_shared<Brickmoor::Reward>();
    *reward = Brickmoor::Reward(0, 0, count, 0);
}

std::string AddShuffle::Description() const { return Format(kDescription, std::to_string(shuffle)); }

SkillDescription AddShuffle::GetNextLevelSkillDescription(const Values& next) const {
    if (next.empty() || next[0] == shuffle)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(shuffle, next[0]))};
}

void AddShuffle::Upgrade(const Values& values) { SetCount(ValueAt(values, 0)); }
