#pragma once
// The skill lines of a hero card: one pooled line per entry of the hero's skill list, line i
// at local (0, 2i + 1, 0), each set again from the new list when the hero's cards, unlock,
// upgrades or the language change.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "heroes/HeroSkillDescriptionView.h"

#include <memory>
#include <vector>

class Hero;

struct HeroSkillsDescriptionsViewState {
    std::shared_ptr<Hero> hero;
    std::vector<engine::Ref<HeroSkillDescriptionView>> views;
    Marvolt::HandlerId cardHandler = 0;
};

class HeroSkillsDescriptionsView : public engine::Component,
                                   public engine::RunState<HeroSkillsDescriptionsViewState> {
public:
    void Initialize(std::shared_ptr<Hero> shown);
    void Refresh();
    // Hands every line back to the pool.
    void ReturnChildToPool();
    const std::vector<engine::Ref<HeroSkillDescriptionView>>& Views() const { return views; }

    void Start() override;
    void OnDestroy() override;
};
