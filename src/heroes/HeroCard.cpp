/*
 * Switches an equip slot between its empty and filled looks and reports heroes entering and
 * leaving it. EquiptedHero runs UnEquipted before it fills the slot, so the previous occupant is
 * announced before the new one is drawn and stored. The hero pointer and the _isActive flag
 * together decide whether the button takes taps, and the methods that change either one update the
 * button as well.
 */
#include "heroes/HeroCard.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "heroes/Hero.h"
#include "heroes/UIHeroChoose.h"
#include "services/AnalyticsCollector.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

namespace Marvolt::Brickmoor::UI {

void HeroCard::Awake() {
    if (!BackgroundSprite)
        engine::Log::Warning("Background sprite is missing");
    if (!IconSprite)
        engine::Log::Warning("Icon hero is missing");
    if (!ShadowRenderer)
        engine::Log::Warning("Shadow Renderer is missing");
    if (TouchItem* button = Button.get())
        clickHandler = button->OnClick.Add(engine::WhileAlive(this, &HeroCard::OnClick));
    // A hero may have been put in before Awake runs; its look is then kept.
    if (!hero)
        ShowEmpty();
}

void HeroCard::OnDestroy() {
    if (TouchItem* button = Button.get())
        button->OnClick.Remove(clickHandler);
}

void HeroCard::SetIsActive(bool value) {
    _isActive = value;
    // Switching on an empty slot leaves its button disabled; the stored flag is applied once a
    // hero arrives.
    if (TouchItem* button = Button.get())
        button->SetEnabled(value && hero);
}

bool HeroCard::TakesTaps() const {
    const TouchItem* button = Button.get();
    return button && button->enabled() && hero;
}

void HeroCard::ShowEmpty() {
    if (engine::SpriteRenderer* icon = IconSprite.get())
        icon->SetEnabled(false);
    if (engine::SpriteRenderer* shadow = ShadowRenderer.get())
        shadow->SetEnabled(false);
    if (engine::SpriteRenderer* background = BackgroundSprite.get())
        background->sprite = EmptySprite;
    if (engine::SpriteRenderer* frame = _frame.get())
        frame->SetEnabled(true);
    if (TouchItem* button = Button.get())
        button->SetEnabled(false);
}

void HeroCard::EquiptedHero(std::shared_ptr<Hero> shown) {
    // Passing null empties the slot without raising OnUnEquiptedHero or reporting a departure.
    if (!shown) {
        ShowEmpty();
        hero.reset();
        return;
    }
    // This also resets the slot to its empty look, so the filled look has to be set after it.
    UnEquipted();
    if (engine::SpriteRenderer* icon = IconSprite.get()) {
        icon->sprite = shown->SpriteName().value_or(std::string());
        icon->SetEnabled(true);
    }
    if (engine::SpriteRenderer* shadow = ShadowRenderer.get())
        shadow->SetEnabled(true);
    if (engine::SpriteRenderer* background = BackgroundSprite.get())
        background->sprite = FilledSprite;
    if (engine::SpriteRenderer* frame = _frame.get())
        frame->SetEnabled(false);
    if (TouchItem* button = Button.get())
        button->SetEnabled(_isActive);
    hero = std::move(shown);
    Services::AnalyticsCollector::Instance().OnHeroEquipped(hero->Id());
}

void HeroCard::UnEquipted() {
    // The slot is already vacant when the handlers run, while the local pointer keeps the hero
    // alive for them. If the slot was empty to begin with, the event still fires and carries null,
    // so handlers must accept that.
    std::shared_ptr<Hero> left = std::move(hero);
    hero.reset();
    if (left)
        Services::AnalyticsCollector::Instance().OnHeroUnEquipped(left->Id());
    OnUnEquiptedHero.SafeInvoke(left);
    ShowEmpty();
}

void HeroCard::UnEquipt() {
    hero.reset();
    ShowEmpty();
}

void HeroCard::OnClick() {
    if (!hero)
        return;
    if (auto* window = dynamic_cast<UIHeroChoose*>(WindowManager::Get(WindowID::HeroChoose)))
        window->SetNowHero(hero);
}

} // namespace Marvolt::Brickmoor::UI
