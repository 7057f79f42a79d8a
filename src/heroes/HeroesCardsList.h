#pragma once
// The three equip slots of the hero choose window. A hero goes into the first free slot, or
// into the last one when all are taken (its hero leaving, announced); a hero taken out
// leaves its slot quietly. A slot's announced leaver is forwarded as OnHeroUnEquipted.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "heroes/HeroCard.h"

#include <memory>
#include <vector>

class Hero;

struct HeroesCardsListState {
    bool hooked = false;
};

class HeroesCardsList : public engine::Component, public engine::RunState<HeroesCardsListState> {
public:
    std::vector<engine::Ref<Marvolt::Brickmoor::UI::HeroCard>> heroesChards;

    Marvolt::Event<const std::shared_ptr<Hero>&> OnHeroUnEquipted;

    // Slot i shows heroes[i] (empty for none or past the list).
    void Initialization(const std::vector<std::shared_ptr<Hero>>& heroes);
    void EquiptHero(const std::shared_ptr<Hero>& hero);
    void UnEquiptHero(const Hero& hero);
    bool CheckHeroInList(const Hero& hero) const;

    void Awake() override;
    void OnDestroy() override;
};
