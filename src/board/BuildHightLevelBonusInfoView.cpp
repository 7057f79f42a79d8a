/*
 * Adds the destroy reward to the labels that the base views fill, for records that carry one.
 */
#include "board/BuildHightLevelBonusInfoView.h"

#include "board/BuildInfoHightLevelBonus.h"
#include "engine/Log.h"

#include <string>

void BuildHightLevelBonusInfoView::Start() {
    BuildHightLevelInfoView::Start();
    if (!destroyBonusCountLabel)
        engine::Log::Warning("Destroy bonus count label is missing");
}

void BuildHightLevelBonusInfoView::Initialization(const BuildInfo* buildInfo) {
    BuildHightLevelInfoView::Initialization(buildInfo);
    // A record of another kind, a null one or a missing label leaves this text as it was.
    if (auto* bonus = dynamic_cast<const BuildInfoHightLevelBonus*>(buildInfo);
        bonus && destroyBonusCountLabel)
        destroyBonusCountLabel->SetTextValue(std::to_string(bonus->destroyBonusCount));
}
