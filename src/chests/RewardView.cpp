/*
 * Fills a strip of reward items from a card record and a coin record. The items are made once by
 * Build and then switched on and off; Init and Reset clear the strip, and Init2 clears it before
 * filling it. Either record may be null, which leaves its items hidden.
 */
#include "chests/RewardView.h"

#include "chests/RewardCard.h"
#include "chests/RewardCoin.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <string>

namespace Marvolt::Brickmoor::UI {

// Keeps the flag and the object in step; switching the object elsewhere leaves IsActive unchanged.
void RewardView::SetIsActive(bool active) {
    isActive_ = active;
    gameObject()->SetActive(active);
}

void RewardView::HideAll() {
    for (const auto& item : heroCardItemView)
        if (RewardItemView* view = item.get())
            view->SetEnabled(false);
    if (RewardItemView* coins = monetItemView.get())
        coins->SetEnabled(false);
}

// Takes nothing from the mission.
void RewardView::Init(Missions::Mission*) { HideAll(); }

void RewardView::Reset() { HideAll(); }

void RewardView::Init2(const RewardCard* card, const RewardCoin* coin) {
    // Without this, items of a longer earlier reward would stay beside the new ones.
    HideAll();
    if (card) {
        if (card->heroCards.size() > CardItems)
            engine::Log::Warning("A reward of " + std::to_string(card->heroCards.size()) +
                                 " heroes' cards shows " + std::to_string(CardItems) + " of them");
        for (size_t i = 0; i < card->heroCards.size() && i < CardItems; ++i)
            if (RewardItemView* view = heroCardItemView[i].get()) {
                view->SetCard(card->heroCards[i].first, card->heroCards[i].second);
                view->SetEnabled(true);
            }
    }
    if (RewardItemView* coins = monetItemView.get(); coins && coin) {
        coins->SetMonet(coin->coinCount);
        coins->SetEnabled(true);
    }
}

RewardView* RewardView::Build(engine::Transform* parent, engine::Vector3 at, const char* layer, int order) {
    auto* root = engine::GameObject::Create("RewardView", parent, false);
    root->transform()->SetLocalPosition(at);
    auto* view = root->AddComponent<RewardView>();
    const char* names[] = {"HeroCard0", "HeroCard1", "HeroCard2"};
    // The cards stand at x = -1.8, -0.6 and 0.6, and the coins follow at 1.8 with the same
    // spacing.
    for (size_t i = 0; i < CardItems; ++i)
        view->heroCardItemView[i] = RewardItemView::Build(
            root->transform(), names[i], {-1.8f + 1.2f * static_cast<float>(i), 0, -0.01f}, layer, order);
    view->monetItemView = RewardItemView::Build(root->transform(), "Coins", {1.8f, 0, -0.01f}, layer, order);
    root->SetActive(true);
    view->HideAll();
    return view;
}

} // namespace Marvolt::Brickmoor::UI
