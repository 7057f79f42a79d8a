#pragma once
// Building info of levels 11 and up: also how many level-10 buildings the level is worth.

#include "board/BuildInfo.h"

class BuildInfoHightLevel : public BuildInfo {
public:
    BuildInfoHightLevel(double score, int level10Count) : BuildInfo(score), level10Count(level10Count) {}

    int level10Count = 0;
};
