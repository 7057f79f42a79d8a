/*
 * Pairs view i with skill line i, so a null hero, whose list is empty, hides every view.
 */
#include "heroes/UnlockedHeroSkillsDescriptionsView.h"

#include "engine/GameObject.h"
#include "heroes/Hero.h"

void UnlockedHeroSkillsDescriptionsView::Initialize(const std::shared_ptr<Hero>& hero) {
    const std::vector<SkillDescription> lines =
        hero ? hero->SkillDescriptions() : std::vector<SkillDescription>{};
    shown_ = 0;
    for (size_t i = 0; i < Views.size(); ++i) {
        HeroSkillDescriptionView* view = Views[i].get();
        if (!view)
            continue;
        const bool shown = i < lines.size();
        view->gameObject()->SetActive(shown);
        if (shown) {
            view->SetSkillDescription(lines[i]);
            ++shown_;
        }
    }
}
