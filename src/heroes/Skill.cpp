/*
 * Holds what the skill classes share: the current-level description, put together from the virtual
 * SkillType() and Description(), the display order, the subtype list for saved records, and the
 * helpers that format their texts.
 */
#include "heroes/Skill.h"

#include "heroes/AddChange.h"
#include "heroes/AddDestroy.h"
#include "heroes/AddShuffle.h"
#include "heroes/AddUndo.h"
#include "heroes/ModifyScore.h"
#include "heroes/RepaintAll.h"
#include "heroes/RepaintAround.h"
#include "heroes/TurnIntoBuild.h"

#include "localization/Texts.h"

using Marvolt::Localization::Texts;

uint64_t Skill::GetModifyScorePart(uint64_t) const { return 0; }

SkillDescription Skill::GetCurrentLevelSkillDescription() const { return {SkillType(), Description()}; }

// The ranks are not the enum's own values: AddConsumable is 0 there but ranks 2 here, so a sort
// has to use this and not the enum.
int Skill::GetOrder(::SkillType type) {
    switch (type) {
    case ::SkillType::AddConsumable:
        return 2;
    case ::SkillType::ConvertTile:
        return 0;
    case ::SkillType::ConvertToBuild:
        return 1;
    case ::SkillType::ModifyFinalScore:
        return 3;
    default:
        return 0;
    }
}

const Marvolt::Nrbf::Subtypes<Skill>& Skill::NrbfSubtypes() {
    // Built once, on the first call. A new skill class that is to be saved as a Skill belongs in
    // this list too.
    static const auto subtypes =
        Marvolt::Nrbf::Subtypes<Skill>::Of<ModifyScore, AddUndo, AddDestroy, AddShuffle, AddChange,
                                           TurnIntoBuild, RepaintAround, RepaintAll>();
    return subtypes;
}

std::string Skill::ChangedValue(int current, int next) {
    return std::to_string(current) + "<c=UpdateGreen>(" + std::to_string(next) + ")</c>";
}

int32_t Skill::ValueAt(const Values& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

std::string Skill::Format(std::string_view key, const std::string& first) {
    return Texts::FormatText(key, {first});
}

std::string Skill::Format(std::string_view key, const std::string& first, const std::string& second) {
    return Texts::FormatText(key, {first, second});
}
