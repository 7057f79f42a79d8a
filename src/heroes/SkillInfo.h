#pragma once
// One skill of a hero in the settings: its kind and its numbers for every hero level,
// indexed by the hero's level index.

#include "heroes/HeroSkill.h"
#include "heroes/SkillLevelInfo.h"

#include <memory>
#include <vector>

class SkillInfo : public Marvolt::Data::Data {
public:
    HeroSkill skillType = HeroSkill::AddPersentToFinalScore;
    std::vector<std::shared_ptr<SkillLevelInfo>> skillLevels;

    NRBF_RECORD("SkillInfo")
    template <class F> static void NrbfFields(F& f) {
        f("skillType", &SkillInfo::skillType);
        f("skillLevels", &SkillInfo::skillLevels);
    }
};
