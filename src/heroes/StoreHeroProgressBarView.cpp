#include "heroes/StoreHeroProgressBarView.h"

#include "heroes/Hero.h"
#include "heroes/Rarity.h"
#include "localization/Texts.h"

#include <algorithm>
#include <string>

void StoreHeroProgressBarView::Initialize(const Hero& hero) {
    const int held = hero.AvailableCardsCount();
    const int target = hero.TargetCardsCount();
    const bool last = !hero.IsLocked() && hero.IsLastLevel();
    _filled = last         ? 1.0f
              : target > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(target), 0.0f, 1.0f)
                           : 1.0f;
    _canUpgrade = !last && held >= target;
    if (engine::SpriteRenderer* fill = _fill.get()) {
        fill->sprite = "Store/bar_" + ::Rarity::GetRarityString(hero.RarityType());
        fill->size = {FillWidth * _filled, fill->size.y};
        fill->SetEnabled(_filled > 0);
    }
    if (Marvolt::Text* label = _text.get())
        label->SetTextValue(last ? Marvolt::Localization::Texts::Hero_label_max_level()
                                 : std::to_string(held) + "/" + std::to_string(target));
    if (engine::SpriteRenderer* icon = _upgradeIcon.get())
        icon->sprite = _canUpgrade ? "Store/upgrade_ready" : "Store/upgrade_idle";
}
