#pragma once
// One line of a hero's skill list on the hero screens: the skill's family and its text.

#include "heroes/SkillType.h"

#include <string>

class SkillDescription {
public:
    ::SkillType type = ::SkillType::AddConsumable;
    std::string text;

    SkillDescription() = default;
    SkillDescription(::SkillType type, std::string text) : type(type), text(std::move(text)) {}
};
