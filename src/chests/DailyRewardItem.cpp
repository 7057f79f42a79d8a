/*
 * Fills one reward's view and builds its pool template. Init copies the reward and sets the
 * picture, then leaves the count to SetCount, which changes the stored number and the label
 * together; a later doubling calls SetCount alone.
 */
#include "chests/DailyRewardItem.h"

#include "chests/DailyRewardController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

#include <string>

void DailyRewardItem::Init(const DailyReward& reward) {
    Data = reward;
    if (engine::SpriteRenderer* picture = ItemSprite.get())
        picture->sprite = DailyRewardController::GetItemSprite(reward.Type, reward.Count);
    SetCount(reward.Count);
}

void DailyRewardItem::SetCount(int count) {
    // Stored even when there is no label, because the window's claim collects Data, not the text.
    Data.Count = count;
    if (Marvolt::Text* label = CountText.get())
        label->SetTextValue("X" + std::to_string(count));
}

engine::GameObject* DailyRewardItem::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* item = root->AddComponent<DailyRewardItem>();
    item->ItemSprite = Picture(Child(root, "Item", {0, 0.35f, -0.05f}), "DailyReward/coin", 25, "Window");
    item->CountText =
        Label(Child(root, "Count", {0, -0.42f, -0.1f}), 0.48f, {255, 255, 255, 255}, 26, 0, {}, "Window");
    root->SetActive(true);
    return root;
}
