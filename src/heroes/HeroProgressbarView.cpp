/*
 * Shows a hero's card count against its target as a bar, a text and an arrow. Initialize and the
 * subscribed events all end in SetProgress, which recomputes everything from the hero, so no
 * partial update has to be kept consistent. The handlers filter by hero id, because the events are
 * shared by all heroes.
 */
#include "heroes/HeroProgressbarView.h"

#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"

#include <algorithm>
#include <utility>

void HeroProgressbarView::Start() {
    engine::Ref<HeroProgressbarView> self(this);
    // Shared by the three hero events; it captures a Ref, so a view that is gone is skipped.
    auto mine = [self](HeroId id) {
        HeroProgressbarView* view = self.get();
        if (view && view->hero && view->hero->Id() == id)
            view->SetProgress();
    };
    cardHandler = HeroServices::AddCard().Add([mine](HeroId id, int) { mine(id); });
    Hero::Unlocked().Add([mine](const HeroUnlockedEventArgs& e) { mine(e.Id); }, this);
    Hero::Upgraded().Add([mine](HeroId id) { mine(id); }, this);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self](auto) {
            if (HeroProgressbarView* view = self.get(); view && view->hero)
                view->SetProgress();
        },
        this);
}

void HeroProgressbarView::OnDestroy() {
    // The card subscription was made without an owner, so it is removed by id; the others go by
    // owner.
    HeroServices::RemoveAddCard(std::exchange(cardHandler, 0));
    Hero::Unlocked().RemoveOwner(this);
    Hero::Upgraded().RemoveOwner(this);
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
}

void HeroProgressbarView::Initialize(std::shared_ptr<Hero> shown) {
    hero = std::move(shown);
    SetProgress();
}

void HeroProgressbarView::SetProgress() {
    if (!hero)
        return;
    // A locked hero is never treated as finished, whatever its level says.
    const bool last = !hero->IsLocked() && hero->IsLastLevel();
    const int held = hero->AvailableCardsCount();
    const int target = hero->TargetCardsCount();
    // Holding 3 of 12 gives 0.25, and 15 of 12 is clamped to 1. A target of zero or less counts as
    // full, which also avoids dividing by it.
    filled = last || target <= 0
                 ? 1.0f
                 : std::clamp(static_cast<float>(held) / static_cast<float>(target), 0.0f, 1.0f);
    // At the last level the arrow stays off however many cards are held.
    arrowShown = !last && held >= target;
    if (Marvolt::Text* label = progressbarText.get())
        label->SetTextValue(last ? Marvolt::Localization::Texts::Hero_label_max_level()
                                 : hero->ProgressString());
    if (engine::SpriteRenderer* fill = progressbarSprite.get()) {
        // With a full width set, the sprite itself is resized and keeps its height; otherwise the
        // share goes to fillWidth.
        if (fullWidth > 0)
            fill->size = {fullWidth * filled, fill->size.y};
        else
            fill->fillWidth = filled;
        // An empty bar is switched off rather than drawn at zero width.
        fill->SetEnabled(filled > 0);
    }
    if (engine::SpriteRenderer* arrow = levelUpArrowSprite.get())
        arrow->SetEnabled(arrowShown);
}
