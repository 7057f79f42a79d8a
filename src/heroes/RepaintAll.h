#pragma once
// A repaint skill: the hero may drop onto the board and then repaints every plain tile of another colour on
// the board to its own colour.

#include "heroes/IRepaint.h"
#include "heroes/Skill.h"

class RepaintAll : public Skill, public IRepaint {
public:
    int32_t spawnProbability = 0; // chance in percent to enter the board

    RepaintAll() = default;
    explicit RepaintAll(int spawnProbability) : spawnProbability(spawnProbability) {}

    ::SkillType SkillType() const override { return ::SkillType::ConvertTile; }
    std::string Description() const override;
    SkillDescription GetNextLevelSkillDescription(const Values& nextLevelValues) const override;
    void Upgrade(const Values& values) override { spawnProbability = ValueAt(values, 0); }
    HeroSkill Kind() const override { return HeroSkill::AllTileConvert; }

    void Repaint(IBoardCell& cell, IRepaintBoard& board, OnStart onStart, OnComplete onComplete,
                 OnFailed onFailed, bool fromUndo) override;
    std::vector<IBoardCell*> Targets(IBoardCell& cell, IRepaintBoard& board) const override;

    NRBF_RECORD("RepaintAll")
    template <class F> static void NrbfFields(F& f) {
        f("spawnProbability", &RepaintAll::spawnProbability);
        f.template Base<Skill>();
    }
};
