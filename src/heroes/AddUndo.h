#pragma once
// A booster skill: Undo boosters added to the bonus part of the wallet at every new game.

#include "heroes/IAddConsumable.h"
#include "heroes/Skill.h"

#include <memory>

class AddUndo : public Skill, public IAddConsumable {
public:
    // Saved fields, in their saved order.
    int32_t undo = 1;
    std::shared_ptr<Brickmoor::Reward> reward;

    // One booster.
    AddUndo();
    explicit AddUndo(int count);

    ::SkillType SkillType() const override { return ::SkillType::AddConsumable; }
    std::string Description() const override;
    SkillDescription GetNextLevelSkillDescription(const Values& nextLevelValues) const override;
    void Upgrade(const Values& values) override;
    HeroSkill Kind() const override { return HeroSkill::AddConsumableUndo; }
    std::shared_ptr<Brickmoor::Reward> GetReward() const override { return reward; }

    NRBF_RECORD("AddUndo")
    template <class F> static void NrbfFields(F& f) {
        f("undo", &AddUndo::undo);
        f("reward", &AddUndo::reward);
        f.template Base<Skill>();
    }

private:
    void SetCount(int count);
};
