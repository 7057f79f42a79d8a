/*
 * Shows a progress as a filled bar with a "current/target" label. SetProgress drives the other
 * setters: it switches the parts on or off, then sets the fill from the percentage and writes the
 * label. The renderers and the label are each optional and skipped when absent.
 */
#include "gameui/ProgressBar.h"

#include "engine/Rendering.h"
#include "text/Text.h"

#include <algorithm>
#include <string>

void ProgressBar::SetProgress(std::optional<Missions::Progress> value) {
    ProgressValue = value;
    SetEnabled(value.has_value());
    // Without a progress the bar is only hidden; Percent and the label keep their last contents.
    if (!value)
        return;
    SetValue(value->Percent());
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(std::to_string(value->ValueCurrent) + "/" + std::to_string(value->ValueDo));
}

void ProgressBar::SetValue(float value) {
    // Not a number counts as empty.
    Percent = value > 0 ? std::min(value, 100.0f) : 0.0f;
    // The fill's width is the percentage itself, so 3 of 8 makes it 37.5 wide and a full bar 100;
    // the height is kept.
    if (engine::SpriteRenderer* fill = spriteProgress.get())
        fill->size = {Percent, fill->size.y};
}

void ProgressBar::SetEnabled(bool value) {
    _enabled = value;
    if (engine::SpriteRenderer* back = spriteBackground.get())
        back->SetEnabled(value);
    if (engine::SpriteRenderer* fill = spriteProgress.get())
        fill->SetEnabled(value);
    if (Marvolt::Text* label = text.get())
        if (engine::MeshRenderer* renderer = label->MeshRender())
            renderer->SetEnabled(value);
}

// No value means there is no label, which differs from a label with empty text.
std::optional<std::string> ProgressBar::Text() const {
    if (const Marvolt::Text* label = text.get())
        return label->TextValue();
    return std::nullopt;
}
