/*
 * Adds the level-10 count to the display that the base view fills.
 */
#include "board/BuildHightLevelInfoView.h"

#include "board/BuildInfoHightLevel.h"
#include "engine/Log.h"

#include <string>

void BuildHightLevelInfoView::Start() {
    BuildInfoView::Start();
    if (!level10CountLabel)
        engine::Log::Warning("Level 10 count label is missing");
}

void BuildHightLevelInfoView::Initialization(const BuildInfo* buildInfo) {
    BuildInfoView::Initialization(buildInfo);
    // The cast also accepts the bonus record, which derives from this kind, and yields null for a
    // null record.
    if (auto* high = dynamic_cast<const BuildInfoHightLevel*>(buildInfo); high && level10CountLabel)
        level10CountLabel->SetTextValue(std::to_string(high->level10Count));
}
