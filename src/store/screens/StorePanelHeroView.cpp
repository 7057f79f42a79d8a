/*
 * Fills a pooled card from a hero looked up by id, keeps that hero while the card is in use and
 * drops it when the pool takes the card back. The name is written by a step of its own, so a
 * language change can redraw it without touching the pictures or the count. The language
 * subscription spans Start to OnDestroy, with the card as its owner.
 */
#include "store/screens/StorePanelHeroView.h"

#include "engine/Log.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/Rarity.h"
#include "localization/Settings.h"

#include <string>

namespace Marvolt::Brickmoor::StoreSystem {

void StorePanelHeroView::Init(HeroId heroId, int count) {
    _hero = HeroesController::Instance().GetHero(heroId);
    if (!_hero) {
        engine::Log::Warning("[StorePanelHeroView] no hero " + ToString(heroId) + " to show");
        return;
    }
    if (engine::SpriteRenderer* background = _backgroundSprite.get())
        background->sprite = "Store/card_" + ::Rarity::GetRarityString(_hero->RarityType());
    if (engine::SpriteRenderer* picture = _heroSprite.get())
        picture->sprite = _hero->SpriteName().value_or("");
    ShowName();
    if (Marvolt::Text* label = _countText.get())
        label->SetTextValue("X" + std::to_string(count));
}

void StorePanelHeroView::ShowName() {
    if (Marvolt::Text* label = _heroNameText.get())
        label->SetTextValue(_hero ? _hero->Name() : std::string());
}

void StorePanelHeroView::Start() {
    // The subscription outlasts a return to the pool, so the handler checks _hero: a waiting card
    // has none and its name stays empty.
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self = engine::Ref<StorePanelHeroView>(this)](Marvolt::Localization::LanguageId) {
            if (self && self->_hero)
                self->ShowName();
        },
        this);
}

void StorePanelHeroView::OnDestroy() { Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this); }

void StorePanelHeroView::OnReturnToPool() {
    _hero.reset();
    for (Marvolt::Text* label : {_heroNameText.get(), _countText.get()})
        if (label)
            label->SetTextValue("");
    if (engine::SpriteRenderer* picture = _heroSprite.get())
        picture->sprite.clear();
    CanUseFlag = true;
}

} // namespace Marvolt::Brickmoor::StoreSystem
