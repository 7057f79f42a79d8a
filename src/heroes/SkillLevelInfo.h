#pragma once
// A skill's numbers at one hero level (their meaning depends on the skill's kind).

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class SkillLevelInfo : public Marvolt::Data::Data {
public:
    Marvolt::Nrbf::Array<int32_t> values;

    SkillLevelInfo() = default;
    // count zero entries.
    explicit SkillLevelInfo(int count) : values(static_cast<size_t>(count < 0 ? 0 : count), 0) {}

    NRBF_RECORD("SkillLevelInfo")
    template <class F> static void NrbfFields(F& f) { f("values", &SkillLevelInfo::values); }
};
