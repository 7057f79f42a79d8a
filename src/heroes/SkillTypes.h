#pragma once
// A skill and its numbers as an older form of the hero level settings lists them.

#include "heroes/HeroSkill.h"

#include "foundation/Data.h"

#include <cstdint>

class SkillTypes : public Marvolt::Data::Data {
public:
    HeroSkill skillType = HeroSkill::AddPersentToFinalScore;
    Marvolt::Nrbf::Array<int32_t> values;

    NRBF_RECORD("SkillTypes")
    template <class F> static void NrbfFields(F& f) {
        f("skillType", &SkillTypes::skillType);
        f("values", &SkillTypes::values);
    }
};
