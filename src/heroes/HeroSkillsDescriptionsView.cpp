/*
 * Keeps a column of pooled skill lines in step with one hero. Initialize takes one line from the
 * pool for each description, and Refresh later writes new texts into those same lines. Start
 * subscribes to the events that can change the texts, and OnDestroy undoes each subscription.
 */
#include "heroes/HeroSkillsDescriptionsView.h"

#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "localization/Settings.h"

#include <utility>

void HeroSkillsDescriptionsView::Start() {
    engine::Ref<HeroSkillsDescriptionsView> self(this);
    auto mine = [self](HeroId id) {
        // The events are raised for every hero, so the id is compared; the Ref covers a view that
        // is already gone.
        HeroSkillsDescriptionsView* view = self.get();
        if (view && view->hero && view->hero->Id() == id)
            view->Refresh();
    };
    // Card grants are removed by handler id, so it is kept; the other events are removed by owner.
    cardHandler = HeroServices::AddCard().Add([mine](HeroId id, int) { mine(id); });
    Hero::Unlocked().Add([mine](const HeroUnlockedEventArgs& e) { mine(e.Id); }, this);
    Hero::Upgraded().Add([mine](HeroId id) { mine(id); }, this);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self](auto) {
            if (HeroSkillsDescriptionsView* view = self.get())
                view->Refresh();
        },
        this);
}

void HeroSkillsDescriptionsView::OnDestroy() {
    HeroServices::RemoveAddCard(std::exchange(cardHandler, 0));
    Hero::Unlocked().RemoveOwner(this);
    Hero::Upgraded().RemoveOwner(this);
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
}

void HeroSkillsDescriptionsView::Initialize(std::shared_ptr<Hero> shown) {
    // The old lines go back first, otherwise a second call would stack new lines over them.
    ReturnChildToPool();
    hero = std::move(shown);
    if (!hero)
        return;
    const std::vector<SkillDescription> lines = hero->SkillDescriptions();
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* line = Marvolt::PoolObjects::Get<HeroSkillDescriptionView>(
            transform(), {0, 2.0f * static_cast<float>(i) + 1, 0}, {1, 1, 1});
        if (!line)
            return;
        line->SetSkillDescription(lines[i]);
        views.push_back(line);
    }
}

void HeroSkillsDescriptionsView::Refresh() {
    if (!hero)
        return;
    const std::vector<SkillDescription> lines = hero->SkillDescriptions();
    // Stops at the shorter list: Refresh neither adds nor removes lines, which takes a new
    // Initialize.
    for (size_t i = 0; i < views.size() && i < lines.size(); ++i)
        if (HeroSkillDescriptionView* line = views[i].get())
            line->SetSkillDescription(lines[i]);
}

void HeroSkillsDescriptionsView::ReturnChildToPool() {
    for (const auto& line : views)
        if (HeroSkillDescriptionView* view = line.get())
            Marvolt::PoolObjects::Release(view);
    views.clear();
}
