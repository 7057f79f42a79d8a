/*
 * Fills a pooled wheel item from a slot and keeps its count label in step. Init stores the slot
 * and picture, then leaves the label to SetCount, which can also be called alone later.
 */
#include "chests/RouletteRewardItem.h"

#include "chests/RouletteController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

void RouletteRewardItem::Init(const RouletteReward& slot) {
    Data = RouletteReward(slot.Type, slot.Count, slot.Chance, false);
    if (engine::SpriteRenderer* picture = ItemSprite.get()) {
        float size = 1;
        picture->sprite = RouletteController::GetItemSprite(slot.Type, size);
        picture->transform()->SetLocalScale({size, size, 1});
    }
    // Set before SetCount, which reads it for the label; the other way round a reused item would
    // take the label form of its former slot.
    withoutX_ = slot.WithoutX;
    SetCount(slot.Count);
}

std::string RouletteRewardItem::CountLabel(int count, bool withoutX) {
    if (count <= 0)
        return {};
    return withoutX ? std::to_string(count) : "X" + std::to_string(count);
}

void RouletteRewardItem::SetCount(int count) {
    Data.Count = count;
    Marvolt::Text* label = CountText.get();
    if (!label)
        return;
    const std::string text = CountLabel(count, withoutX_);
    // A count of 0 or less turns the mesh off and leaves the old text in it; a later positive
    // count turns it on and replaces the text.
    if (engine::MeshRenderer* mesh = label->MeshRender())
        mesh->SetEnabled(!text.empty());
    if (!text.empty())
        label->SetTextValue(text);
}

engine::GameObject* RouletteRewardItem::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* item = root->AddComponent<RouletteRewardItem>();
    item->ItemSprite = Picture(Child(root, "Item", {0, 0.25f, -0.05f}), "Roulette/coin", 26, "Window");
    item->CountText =
        Label(Child(root, "Count", {0, -0.65f, -0.1f}), 0.5f, {255, 255, 255, 255}, 27, 0, {}, "Window");
    root->SetActive(true);
    return root;
}
