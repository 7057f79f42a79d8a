#pragma once
// A score skill: adds a percentage of the board's score while the hero is equipped.

#include "heroes/Skill.h"

class ModifyScore : public Skill {
public:
    int32_t Percent = 0;

    ModifyScore() = default;
    explicit ModifyScore(int percent) : Percent(percent) {}

    ::SkillType SkillType() const override { return ::SkillType::ModifyFinalScore; }
    std::string Description() const override;
    SkillDescription GetNextLevelSkillDescription(const Values& nextLevelValues) const override;
    // Percent / 100 x score in single precision, cut toward zero; never below 0.
    uint64_t GetModifyScorePart(uint64_t score) const override;
    void Upgrade(const Values& values) override { Percent = ValueAt(values, 0); }
    HeroSkill Kind() const override { return HeroSkill::AddPersentToFinalScore; }

    NRBF_RECORD("ModifyScore")
    template <class F> static void NrbfFields(F& f) {
        f("Percent", &ModifyScore::Percent);
        f.template Base<Skill>();
    }
};
