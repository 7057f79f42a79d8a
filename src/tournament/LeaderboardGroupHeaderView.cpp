/*
 * Shows one group header row of the league table and works out at which ranks such rows stand.
 * SetNumber stores the group number and sets the cup and the name from it; AddedToList then reads
 * the stored number to fill in the reward and dress the chest, so the number has to be set before
 * the row is added. BuildTemplate creates the parts and stores them in the refs the other methods
 * go through, and Register gives that builder to the object pool.
 */
#include "tournament/LeaderboardGroupHeaderView.h"

#include "chests/ChestAnimationView.h"
#include "chests/ChestFigure.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/Group.h"
#include "tournament/TournamentResultWindow.h"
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

// Sets the reward's parts both on and off from the stored number, because a pooled row may have
// served another group before: a row that showed group 1 loses its chest when it comes back as
// group 3.
void LeaderboardGroupHeaderView::AddedToList(ListView* list) {
    ListItem::AddedToList(list);
    const int soft = TournamentResultWindow::GetSoftCount(_number);
    const int hard = TournamentResultWindow::GetHardCount(_number);
    if (ChestFigure* chest = _chestAnimation.get()) {
        chest->gameObject()->SetActive(_number == 1);
        if (engine::SkeletonAnimation* figure = chest->skeleton.get(); figure && _number == 1) {
            // The skin is chosen at each adding, so a header added after the tutorial's gift was
            // given changes from Epic to the Gold skin.
            figure->SetSkin(Tutorial::IsGiftGiven() ? ChestAnimationView::GetChestSkinString(ChestType::Gold)
                                                    : "Epic");
            figure->SetAnimation(0, "Idle", true);
        }
    }
    // The casts give both refs one pointer type, which the braced list needs. With 0 crystals the
    // icon and its count go away together.
    for (engine::Component* part : {static_cast<engine::Component*>(_hardSprite.get()),
                                    static_cast<engine::Component*>(_hardCount.get())})
        if (part)
            part->gameObject()->SetActive(hard > 0);
    // Unlike the crystals, the coins stay on show even when the count is 0.
    for (engine::Component* part : {static_cast<engine::Component*>(_softSprite.get()),
                                    static_cast<engine::Component*>(_softCount.get())})
        if (part)
            part->gameObject()->SetActive(true);
    if (Marvolt::Text* label = _hardCount.get())
        label->SetTextValue(std::to_string(hard));
    if (Marvolt::Text* label = _softCount.get())
        label->SetTextValue(std::to_string(soft));
}

// Switches the band and the cup through their renderers and the name through its object. The
// reward's parts keep the state AddedToList gave them.
void LeaderboardGroupHeaderView::OnVisible(bool visible) {
    for (const auto* part : {&_spriteBackground, &_spriteCup})
        if (engine::SpriteRenderer* sprite = part->get())
            sprite->SetEnabled(visible);
    if (Marvolt::Text* name = _textGroupName.get())
        name->gameObject()->SetActive(visible);
}

// With groups ending at places 3, 10 and 20 the result is 1, 4, 11: each later group starts one
// past the end of the one before it. No groups give an empty list.
std::vector<uint32_t> LeaderboardGroupHeaderView::GroupHeaderRanks(const std::vector<Group>& groups) {
    std::vector<uint32_t> ranks;
    // Stops at Headers entries, so the bound of the last group that gets a header is not read.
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
    // Beneath the pinned row (12 and up), above the other rows (up to 9).
    header->_spriteBackground =
        Sliced(Child(root, "Band", {0, 0, 0}), "League/group_band", {9.0f, 1.05f}, 10, L);
    // The first cup is just the starting picture; SetNumber replaces it.
    header->_spriteCup = Picture(Child(root, "Cup", {-3.7f, 0, -0.01f}), "League/place_cup_1", 11, L);
    header->_textGroupName = Label(Child(root, "Name", {-1.7f, 0, -0.01f}), 0.45f, white, 11, 0, {}, L);
    auto* coin = Child(root, "Coin", {0.35f, 0, -0.01f});
    // The scale sits on the coin's own object; the count hangs from the root and so keeps its full
    // size. The crystal below is arranged the same way.
    coin->transform()->SetLocalScale({0.6f, 0.6f, 1});
    header->_softSprite = Picture(coin, "Currency/coin", 11, L);
    header->_softCount = Label(Child(root, "Coins", {1.15f, 0.02f, -0.01f}), 0.4f, white, 11, 0, {}, L);
    auto* crystal = Child(root, "Crystal", {2.0f, 0, -0.01f});
    crystal->transform()->SetLocalScale({0.6f, 0.6f, 1});
    header->_hardSprite = Picture(crystal, "Currency/crystal", 11, L);
    header->_hardCount = Label(Child(root, "Crystals", {2.7f, 0.02f, -0.01f}), 0.4f, white, 11, 0, {}, L);
    auto* chest = Child(root, "Chest", {3.75f, 0.05f, -0.01f});
    chest->transform()->SetLocalScale({0.3f, 0.3f, 1});
    header->_chestAnimation = ChestFigure::Build(chest, "Chest", 11, L);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    // Switched on last, once the refs are set and the row is on the popup layer.
    root->SetActive(true);
    return root;
}

void LeaderboardGroupHeaderView::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
