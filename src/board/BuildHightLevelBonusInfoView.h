#pragma once
// The info display of levels 15 and up: also the destroy reward of the level.

#include "board/BuildHightLevelInfoView.h"

class BuildHightLevelBonusInfoView : public BuildHightLevelInfoView {
public:
    engine::Ref<Marvolt::Text> destroyBonusCountLabel;

    void Start() override;
    void Initialization(const BuildInfo* buildInfo) override;
};
