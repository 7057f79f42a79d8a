#pragma once
// A build skill: the hero may drop onto the board and then turns into a building.

#include "heroes/Skill.h"

class TurnIntoBuild : public Skill {
public:
    // Saved fields, in their saved order.
    int32_t level = 0;            // the building level the hero turns into
    int32_t spawnProbability = 0; // chance in percent to enter the board

    TurnIntoBuild() = default;
    TurnIntoBuild(int level, int spawnProbability) : level(level), spawnProbability(spawnProbability) {}

    ::SkillType SkillType() const override { return ::SkillType::ConvertToBuild; }
    std::string Description() const override;
    SkillDescription GetNextLevelSkillDescription(const Values& nextLevelValues) const override;
    void Upgrade(const Values& values) override;
    HeroSkill Kind() const override { return HeroSkill::TurnIntoBuild; }

    NRBF_RECORD("TurnIntoBuild")
    template <class F> static void NrbfFields(F& f) {
        f("level", &TurnIntoBuild::level);
        f("spawnProbability", &TurnIntoBuild::spawnProbability);
        f.template Base<Skill>();
    }
};
