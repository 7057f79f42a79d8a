#pragma once
// A hero's skill at the hero's current level: adds to the score, grants boosters for each
// game, lets the hero turn into a building, or lets it repaint tiles. Built from the hero
// settings; saved with the hero and rebuilt from the settings at every start.

#include "heroes/HeroSkill.h"
#include "heroes/SkillDescription.h"
#include "heroes/SkillType.h"

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <string>
#include <vector>

class Skill : public Marvolt::Data::Data {
public:
    using Values = std::vector<int32_t>;

    virtual ::SkillType SkillType() const = 0;
    // The localized description at the current values.
    virtual std::string Description() const = 0;
    // The description with the next level's values beside the current ones where they differ.
    virtual SkillDescription GetNextLevelSkillDescription(const Values& nextLevelValues) const = 0;
    // The skill's share of a score.
    virtual uint64_t GetModifyScorePart(uint64_t score) const;
    // Takes the values of a new level.
    virtual void Upgrade(const Values& values) = 0;
    // The settings kind that makes this class.
    virtual HeroSkill Kind() const = 0;

    SkillDescription GetCurrentLevelSkillDescription() const;
    // Display rank of a family: ConvertTile 0, ConvertToBuild 1, AddConsumable 2,
    // ModifyFinalScore 3; 0 for any other value.
    static int GetOrder(::SkillType type);

    NRBF_RECORD("Skill")
    template <class F> static void NrbfFields(F&) {}
    static const Marvolt::Nrbf::Subtypes<Skill>& NrbfSubtypes();

protected:
    // A value as it is shown beside the next level's: "5<c=UpdateGreen>(6)</c>".
    static std::string ChangedValue(int current, int next);
    // values[index], or 0 when the values are too short.
    static int32_t ValueAt(const Values& values, size_t index);
    // The text of the key in the current language, filled with the arguments.
    static std::string Format(std::string_view key, const std::string& first);
    static std::string Format(std::string_view key, const std::string& first, const std::string& second);
};
