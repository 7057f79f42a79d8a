#pragma once
// The kind of a skill in the hero settings; each kind makes one skill class.

#include "foundation/Nrbf.h"

enum class HeroSkill {
    AddPersentToFinalScore = 0,
    AddConsumableUndo = 1,
    AddConsumableDestroy = 2,
    AddConsumableShuffle = 3,
    TurnIntoBuild = 4,
    NearTileConvert = 5,
    AllTileConvert = 6,
    AddConsumableChange = 7,
};
NRBF_ENUM(HeroSkill, "HeroSkill")
