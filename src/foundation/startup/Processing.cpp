/*
 * Counts a timer down frame by frame and, once it has run out, restarts it and shows another
 * loading hint.
 */
#include "foundation/startup/Processing.h"

#include "engine/Time.h"
#include "localization/Texts.h"
#include "text/Text.h"

namespace Marvolt::Brickmoor::Loading {

void Processing::Update() {
    if (timer <= 0)
        ChangeProcessingText();
    else
        timer -= engine::Time::deltaTime();
}

void Processing::ChangeProcessingText() {
    // The timer restarts even when no text is set.
    timer = timerConst;
    if (textMesh)
        textMesh->SetTextValue(Localization::Texts::loadingHints().RandomNext());
}

} // namespace Marvolt::Brickmoor::Loading
