#include "tournament/LeaderboardGroupHeaderView.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/Group.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"

#include <string>

using Marvolt::Brickmoor::Tutorials::Tutorial;

void LeaderboardGroupHeaderView::SetNumber(int number) {
    _number = number;
    if (engine::SpriteRenderer* cup = _spriteCup.get())
        cup->sprite = "League/place_cup_" + std::to_string(number);
    if (Marvolt::Text* name = _textGroupName.get())
        name->SetTextValue(Marvolt::Localization::Texts::List_group_name(number));
}

void LeaderboardGroupHeaderView::AddedToList(ListView* list) {
    ListItem::AddedToList(list);
    if (engine::SpriteRenderer* chest = _chest.get()) {
        chest->sprite = Tutorial::IsGiftGiven() ? "League/chest_gold" : "League/chest_epic";
        chest->gameObject()->SetActive(_number == 1);
    }
}

void LeaderboardGroupHeaderView::OnVisible(bool visible) {
    for (const auto* part : {&_spriteBackground, &_spriteCup, &_chest})
        if (engine::SpriteRenderer* sprite = part->get())
            sprite->SetEnabled(visible);
    if (Marvolt::Text* name = _textGroupName.get())
        name->gameObject()->SetActive(visible);
}

std::vector<uint32_t> LeaderboardGroupHeaderView::GroupHeaderRanks(const std::vector<Group>& groups) {
    std::vector<uint32_t> ranks;
    for (size_t i = 0; i < groups.size() && ranks.size() < Headers; ++i)
        ranks.push_back(i == 0 ? 1 : groups[i - 1].placeMax + 1);
    return ranks;
}

engine::GameObject* LeaderboardGroupHeaderView::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* L = "Window";
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* header = root->AddComponent<LeaderboardGroupHeaderView>();
    header->height = Height;
    header->_spriteBackground =
        Sliced(Child(root, "Band", {0, 0, 0}), "League/group_band", {9.0f, 1.05f}, 21, L);
    header->_spriteCup = Picture(Child(root, "Cup", {-3.7f, 0, -0.01f}), "League/place_cup_1", 22, L);
    header->_textGroupName = Label(Child(root, "Name", {-0.8f, 0, -0.01f}), 0.5f, white, 22, 0, {}, L);
    header->_chest = Picture(Child(root, "Chest", {3.4f, 0.05f, -0.01f}), "League/chest_gold", 22, L);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void LeaderboardGroupHeaderView::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
