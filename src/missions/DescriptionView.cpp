/*
 * Shows a mission's description and lays it out by whether a progress bar is present. Both views
 * keep plain pointers, and a language change reads the mission again, so it must stay alive while
 * bound.
 */
#include "missions/DescriptionView.h"

#include "missions/Mission.h"

#include "gameui/ProgressBar.h"

#include "localization/Settings.h"
#include "text/Text.h"

#include "engine/Transform.h"

namespace Missions {

void DescriptionAdditionalView::SetMission(Mission* value) {
    mission = value;
    ProgressBar* bar = progressBar.get();
    if (!bar)
        return;
    if (mission && mission->Progress) {
        bar->SetProgress(*mission->Progress);
        bar->transform()->SetLocalPosition(BarPosition);
    } else
        bar->SetProgress(std::nullopt);
}

bool DescriptionAdditionalView::Active() const {
    const ProgressBar* bar = progressBar.get();
    return mission && bar && bar->Progress().has_value();
}

// Has to run before the first SetMission with a bar, which overwrites the label's size; the first
// size would otherwise be lost.
void DescriptionView::Awake() {
    if (Marvolt::Text* label = text.get())
        _defaultSize = label->size;
    Marvolt::Localization::Settings::ChangeLanguage().Add([this](auto) { SetMission(mission); }, this);
}

void DescriptionView::OnDestroy() { Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this); }

void DescriptionView::SetEnable(bool value) {
    if (Marvolt::Text* label = text.get())
        label->SetShown(value);
}

void DescriptionView::SetMission(Mission* value) {
    mission = value;
    Marvolt::Text* label = text.get();
    SetEnable(mission != nullptr);
    if (label && mission)
        label->SetTextValue(mission->Description());
    // Comes before the Active() check below, which reads the record this call gives the bar. It
    // also stands ahead of the label check, so the bar follows the mission even without a label.
    if (DescriptionAdditionalView* additional = additionlDescription.get())
        additional->SetMission(mission);
    if (!label)
        return;
    const bool withBar = additionlDescription && additionlDescription->Active();
    label->transform()->SetLocalPosition(withBar ? TextWithBar : TextAlone);
    label->size = withBar ? SizeWithBar : _defaultSize;
    label->Rebuild();
}

} // namespace Missions
