#pragma once
// The info display of levels 11 and up: also the number of level-10 buildings the level is
// worth.

#include "board/BuildInfoView.h"

class BuildHightLevelInfoView : public BuildInfoView {
public:
    engine::Ref<Marvolt::Text> level10CountLabel;

    void Start() override;
    void Initialization(const BuildInfo* buildInfo) override;
};
