/*
 * Writes a record's score into its label in shortened form, and warns at start when that label is
 * not set.
 */
#include "board/BuildInfoView.h"

#include "engine/Log.h"
#include "foundation/NumberExtension.h"

void BuildInfoView::Start() {
    if (!scoresLabel)
        engine::Log::Warning("Scores label is missing");
}

void BuildInfoView::Initialization(const BuildInfo* buildInfo) {
    if (!buildInfo || !scoresLabel)
        return;
    scoresLabel->SetTextValue(Marvolt::DoubleExtension::ToStringKilloFormat(buildInfo->score));
}
