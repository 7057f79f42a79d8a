#pragma once
// The skill lines of the hero unlock popup: its fixed lines filled in order with the hero's
// skill list; lines beyond the list are hidden.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "heroes/HeroSkillDescriptionView.h"

#include <memory>
#include <vector>

class Hero;

class UnlockedHeroSkillsDescriptionsView : public engine::Component {
public:
    std::vector<engine::Ref<HeroSkillDescriptionView>> Views;

    void Initialize(const std::shared_ptr<Hero>& hero);
    // The lines shown.
    int Shown() const { return shown_; }

private:
    int shown_ = 0;
};
