#pragma once
// A booster skill: Change boosters added to the bonus part of the wallet at every new game.

#include "heroes/IAddConsumable.h"
#include "heroes/Skill.h"

#include <memory>

class AddChange : public Skill, public IAddConsumable {
public:
    // Saved fields, in their saved order.
    int32_t Change = 1;
    std::shared_ptr<Brickmoor::Reward> Reward;

    // One booster.
    AddChange();
    explicit AddChange(int count);

    ::SkillType SkillType() const override { return ::SkillType::AddConsumable; }
    std::string Description() const override;
    SkillDescription GetNextLevelSkillDescription(const Values& nextLevelValues) const override;
    void Upgrade(const Values& values) override;
    HeroSkill Kind() const override { return HeroSkill::AddConsumableChange; }
    std::shared_ptr<Brickmoor::Reward> GetReward() const override { return Reward; }

    NRBF_RECORD("AddChange")
    template <class F> static void NrbfFields(F& f) {
        f("Change", &AddChange::Change);
        f("Reward", &AddChange::Reward);
        f.template Base<Skill>();
    }

private:
    void SetCount(int count);
};
