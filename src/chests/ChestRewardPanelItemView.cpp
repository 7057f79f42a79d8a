/*
 * Fills a pooled summary item, grows it from nothing and resets it on its return. Initialization
 * calls the virtual Init, through which the hero item adds its picture, tile and name to the
 * count.
 */
#include "chests/ChestRewardPanelItemView.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/Rarity.h"
#include "text/Text.h"

#include <string>

void ChestRewardPanelItemView::Initialization(const ChestRewardPanelItemValues& values) {
    canUse = false;
    shown_ = false;
    transform()->SetLocalPosition(initialPosition);
    transform()->SetLocalScale({0, 0, 0});
    Init(values);
}

void ChestRewardPanelItemView::Init(const ChestRewardPanelItemValues& values) {
    if (Marvolt::Text* label = countText.get())
        label->SetTextValue(std::to_string(values.count));
}

void ChestRewardPanelItemView::Show() {
    // The tween may end after the item is gone, so its completion goes through a reference that is
    // checked first.
    engine::Ref<ChestRewardPanelItemView> self(this);
    engine::Tweens::Scale(transform(), targetScale, ShowSeconds).OnComplete([self] {
        if (auto* item = self.get()) {
            item->shown_ = true;
            item->Showed.SafeInvoke();
        }
    });
}

// The tween is killed first, or it would go on growing an item already back in the pool.
void ChestRewardPanelItemView::OnReturnToPool() {
    engine::Tweens::Kill(transform());
    Showed.Clear();
    canUse = true;
    shown_ = false;
    transform()->SetLocalScale({0, 0, 0});
}

// A hero the controller does not find gets the Common tile, no picture and its id as the name.
void ChestRewardPanelHeroItemView::Init(const ChestRewardPanelItemValues& values) {
    ChestRewardPanelItemView::Init(values);
    auto hero = HeroesController::Instance().GetHero(values.hero);
    if (engine::SpriteRenderer* background = _backgroundSprite.get())
        background->sprite =
            "Chests/card_front_" + Rarity::GetRarityString(hero ? hero->RarityType() : HeroRarity::Common);
    if (engine::SpriteRenderer* picture = _heroSprite.get())
        picture->sprite = hero ? hero->SpriteName().value_or("") : "";
    if (Marvolt::Text* name = _heroNameText.get())
        name->SetTextValue(hero ? hero->Name() : ToString(values.hero));
}
