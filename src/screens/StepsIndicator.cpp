/*
 * Shows the number of moves on a HUD panel: Build assembles the panel and its label, and SetValue
 * stores each new count and writes it out in short form at once, without animation.
 */
#include "screens/StepsIndicator.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/NumberExtension.h"
#include "gameui/HudLook.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

void StepsIndicator::SetValue(int value) {
    // Stored before the label is looked up, so the count is kept even when there is no label to
    // show it.
    currentValue = value;
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Marvolt::IntExtension::ToStringKilloFormat(value));
}

StepsIndicator* StepsIndicator::Build(engine::Transform* parent, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("StepsIndicator", parent, false);
    root->transform()->SetLocalPosition(at);
    HudLook::Picture(root, HudLook::StepsPanel, HudLook::PanelOrder);
    TouchArea(root, HudLook::StepsPanelSize);
    HudLook::Picture(Child(root, "Icon", HudLook::StepsIconAt), HudLook::StepsIcon, HudLook::IconOrder);
    auto* indicator = root->AddComponent<StepsIndicator>();
    indicator->text =
        HudLook::NumberLabel(Child(root, "Steps", HudLook::StepsLabelAt), HudLook::StepsLabelSize);
    // Only the label's text is written here; currentValue is not touched.
    indicator->text->SetTextValue("0");
    root->SetActive(true);
    return indicator;
}
