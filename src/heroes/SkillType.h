#pragma once
// The family of a skill, by which skills are sorted and titled on the hero screens.

#include "foundation/Nrbf.h"

enum class SkillType { AddConsumable = 0, ConvertTile = 1, ConvertToBuild = 2, ModifyFinalScore = 3 };
NRBF_ENUM(SkillType, "SkillType")
