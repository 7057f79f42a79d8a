/*
 * Builds a log entry's label and keeps the entry's size in step with its text. SetText writes
 * first and measures after, since the height comes from the label's line count.
 */
#include "screens/DebugLogElement.h"

#include "engine/GameObject.h"
#include "ui/TemplateParts.h"

void DebugLogElement::SetText(const std::string& text, bool changeColor) {
    Marvolt::Text* label = Text.get();
    if (!label)
        return;
    // Only the changed colour is set here; the base one is already there from Build or from
    // OnReturnToPool.
    if (changeColor)
        label->SetColor32(ChangedColor);
    label->SetValue(text);
    Measure();
}

void DebugLogElement::Measure() {
    // Two lines give (2 + 1) × 0.8 = 2.4 units, the extra line being the gap to the next entry.
    if (Marvolt::Text* label = Text.get())
        _sizeVector = {Width, static_cast<float>(label->CurrentLineCount + 1) * LineHeight};
}

void DebugLogElement::OnReturnToPool() {
    if (Marvolt::Text* label = Text.get()) {
        label->SetColor32(BaseColor);
        label->SetValue("");
    }
    _sizeVector = {Width, 2};
}

DebugLogElement* DebugLogElement::Build(engine::Transform* parent, const char* layer) {
    auto* go = engine::GameObject::Create("DebugLogElement", parent, false);
    go->SetLayer(parent ? parent->gameObject()->layer() : 0);
    auto* labelObject = Marvolt::UI::TemplateParts::Child(go, "Text", {0, 0, 0});
    labelObject->SetLayer(go->layer());
    Marvolt::Text* label =
        Marvolt::UI::TemplateParts::Label(labelObject, 0.8f, BaseColor, 31, Width, {}, layer);
    // Left-aligned from the entry's top-left corner.
    label->alignment = Marvolt::Alignment::Left;
    label->anchor = 0;
    auto* element = go->AddComponent<DebugLogElement>();
    element->Text = label;
    go->SetActive(true);
    return element;
}
