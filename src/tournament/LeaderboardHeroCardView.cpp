/*
 * Draws one hero slot, where SetHeroLeaderboardId picks the picture and SetVisible switches the
 * renderers without losing the slot's empty state.
 */
#include "tournament/LeaderboardHeroCardView.h"

#include "heroes/Hero.h"
#include "heroes/HeroesController.h"

void LeaderboardHeroCardView::SetHeroLeaderboardId(HeroId id) {
    _id = id;
    engine::SpriteRenderer* icon = SpriteHeroIcon.get();
    if (engine::SpriteRenderer* back = SpriteBackground.get())
        back->sprite = Board;
    if (!icon)
        return;
    if (id == HeroId::None) {
        // An icon switched off here comes back through SetVisible(true), not through setting
        // another hero.
        icon->SetEnabled(false);
        return;
    }
    const std::string sprite = Hero::GetSpriteName(id).value_or(std::string());
    std::shared_ptr<Hero> own = HeroesController::Instance().GetHero(id);
    // A hero the player's roster does not return is drawn in the normal way, not greyed.
    if (own && own->IsLocked() && own->AvailableCardsCount() <= 0) {
        icon->sprite = sprite + "_lock";
        icon->color = engine::Color{1, 1, 1, LockedAlpha};
    } else {
        icon->sprite = sprite;
        icon->color = engine::Color::White();
    }
}

void LeaderboardHeroCardView::SetVisible(bool visible) {
    // An empty slot keeps its icon off even when the row becomes visible.
    if (engine::SpriteRenderer* icon = SpriteHeroIcon.get())
        icon->SetEnabled(visible && _id != HeroId::None);
    if (engine::SpriteRenderer* back = SpriteBackground.get())
        back->SetEnabled(visible);
}
