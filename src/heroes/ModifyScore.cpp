/*
 * Computes the hero's share of the score and words the skill's description.
 */
#include "heroes/ModifyScore.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_modify_final_score";
}

std::string ModifyScore::Description() const { return Format(kDescription, std::to_string(Percent)); }

SkillDescription ModifyScore::GetNextLevelSkillDescription(const Values& next) const {
    if (next.empty() || next[0] == Percent)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(Percent, next[0]))};
}

uint64_t ModifyScore::GetModifyScorePart(uint64_t score) const {
    // With Percent 15, a score of 250 gives 37.5, returned as 37.
    float part = static_cast<float>(Percent) / 100.0f * static_cast<float>(score);
    if (!(part > 0.0f))
        return 0;
    // The bound is 2^64; converting a float that large to uint64_t would be undefined.
    if (part >= 18446744073709551616.0f)
        return UINT64_MAX;
    return static_cast<uint64_t>(part);
}
