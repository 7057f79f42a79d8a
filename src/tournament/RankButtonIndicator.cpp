#include "tournament/RankButtonIndicator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameui/HudLook.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>

namespace {

std::string Place(uint32_t rank) { return rank == 0 ? std::string("-") : "#" + std::to_string(rank); }

} // namespace

void RankButtonIndicator::SetValue(uint32_t value) {
    currentValue = value;
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Place(value));
}

void RankButtonIndicator::Show() { gameObject()->SetActive(true); }
void RankButtonIndicator::Hide() { gameObject()->SetActive(false); }

void RankButtonIndicator::Awake() {
    if (!item)
        item = gameObject()->GetComponent<TouchItem>();
    if (TouchItem* touch = item.get())
        touch->OnClick.Add([this] { Click.SafeInvoke(); }, this);
}

void RankButtonIndicator::OnDestroy() {
    if (TouchItem* touch = item.get())
        touch->OnClick.RemoveOwner(this);
}

RankButtonIndicator* RankButtonIndicator::Build(engine::Transform* parent, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("RankButton", parent, false);
    root->transform()->SetLocalPosition(at);
    HudLook::Picture(root, HudLook::RankPanel, HudLook::PanelOrder);
    TouchItem* touch = TouchArea(root, HudLook::RankPanelSize);
    HudLook::Picture(Child(root, "Icon", HudLook::RankIconAt), HudLook::RankIcon, HudLook::IconOrder);
    auto* rank = root->AddComponent<RankButtonIndicator>();
    rank->item = touch;
    rank->text = HudLook::NumberLabel(Child(root, "Place", HudLook::RankLabelAt), HudLook::RankLabelSize);
    rank->text->SetTextValue(Place(0));
    root->SetActive(true);
    return rank;
}
