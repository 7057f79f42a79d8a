#pragma once
// Building info of levels 15 and up: also the destroy reward of the level.

#include "board/BuildInfoHightLevel.h"

class BuildInfoHightLevelBonus : public BuildInfoHightLevel {
public:
    BuildInfoHightLevelBonus(double score, int level10Count, int destroyBonusCount)
        : BuildInfoHightLevel(score, level10Count), destroyBonusCount(destroyBonusCount) {}

    int destroyBonusCount = 0;
};
