/*
 * Fills one results row in either of two forms, a hero's picture with a comma-separated score or a
 * silhouette with an invitation to equip one. Start only logs missing references, and the setters
 * skip whichever part is absent.
 */
#include "screens/HeroBonusView.h"

#include "engine/Log.h"
#include "foundation/NumberExtension.h"
#include "heroes/Hero.h"
#include "localization/Texts.h"
#include "text/Text.h"

using Marvolt::Localization::Texts;

void HeroBonusView::Start() {
    if (!icon)
        engine::Log::Warning("Hero icon is missing");
    if (!text)
        engine::Log::Warning("Hero score label is missing");
}

void HeroBonusView::SetHero(HeroId hero, uint64_t score) {
    // A hero without a sprite name gets the silhouette, but its score is still written below.
    if (engine::SpriteRenderer* picture = icon.get())
        picture->sprite = Hero::GetSpriteName(hero).value_or(EmptySprite);
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Texts::Hero_bonus(Marvolt::UlongExtension::ToStringCommaDelimiter(score)));
}

void HeroBonusView::SetEmpty(int index) {
    if (engine::SpriteRenderer* picture = icon.get())
        picture->sprite = EmptySprite;
    // The silhouette is already set here, so a row without a label still changes its picture.
    Marvolt::Text* label = text.get();
    if (!label)
        return;
    switch (index) {
    case 0:
        label->SetTextValue(Texts::Hero_empty_description_1());
        break;
    case 1:
        label->SetTextValue(Texts::Hero_empty_description_2());
        break;
    case 2:
        label->SetTextValue(Texts::Hero_empty_description_3());
        break;
    default:
        break;
    }
}
