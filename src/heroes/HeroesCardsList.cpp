/*
 * Keeps heroes in a fixed row of slot cards and passes on the cards' own leaving events. The cards
 * hold the state: whether a slot is free or a hero is present is read from HeroInSlot each time,
 * so no second list can drift from it. Awake must have run before a leaving hero is forwarded, and
 * OnDestroy takes the handlers off again.
 */
#include "heroes/HeroesCardsList.h"

#include "engine/Log.h"
#include "heroes/Hero.h"

void HeroesCardsList::Awake() {
    if (heroesChards.empty())
        engine::Log::Warning("List is empty");
    for (const auto& slot : heroesChards) {
        Marvolt::Brickmoor::UI::HeroCard* card = slot.get();
        if (!card) {
            engine::Log::Warning("Hero card is missing");
            continue;
        }
        // The handler goes through a Ref instead of this, so an event that outlives the list finds
        // null and does nothing.
        engine::Ref<HeroesCardsList> self(this);
        card->OnUnEquiptedHero.Add(
            [self](const std::shared_ptr<Hero>& hero) {
                if (HeroesCardsList* list = self.get())
                    list->OnHeroUnEquipted.SafeInvoke(hero);
            },
            this);
    }
    hooked = true;
}

void HeroesCardsList::OnDestroy() {
    for (const auto& slot : heroesChards)
        if (Marvolt::Brickmoor::UI::HeroCard* card = slot.get())
            card->OnUnEquiptedHero.RemoveOwner(this);
}

// Each slot is emptied before it is filled, so the new hero never pushes out an old one. With
// three slots and two heroes, slots 0 and 1 are filled and slot 2 stays empty; heroes beyond the
// last slot are ignored.
void HeroesCardsList::Initialization(const std::vector<std::shared_ptr<Hero>>& heroes) {
    for (size_t i = 0; i < heroesChards.size(); ++i)
        if (Marvolt::Brickmoor::UI::HeroCard* card = heroesChards[i].get()) {
            card->UnEquipt();
            if (i < heroes.size() && heroes[i])
                card->EquiptedHero(heroes[i]);
        }
}

// Compares object addresses, so another Hero object with the same id does not count as being in
// the list.
bool HeroesCardsList::CheckHeroInList(const Hero& hero) const {
    for (const auto& slot : heroesChards)
        if (const Marvolt::Brickmoor::UI::HeroCard* card = slot.get();
            card && card->HeroInSlot().get() == &hero)
            return true;
    return false;
}

void HeroesCardsList::EquiptHero(const std::shared_ptr<Hero>& hero) {
    if (!hero || CheckHeroInList(*hero))
        return;
    for (const auto& slot : heroesChards)
        if (Marvolt::Brickmoor::UI::HeroCard* card = slot.get(); card && !card->HeroInSlot()) {
            card->EquiptedHero(hero);
            return;
        }
    // Reached only when no slot is free. Walking backwards finds the last card that still exists:
    // slots A, B, C given D become A, B, D.
    for (auto it = heroesChards.rbegin(); it != heroesChards.rend(); ++it)
        if (Marvolt::Brickmoor::UI::HeroCard* card = it->get()) {
            card->EquiptedHero(hero);
            return;
        }
}

void HeroesCardsList::UnEquiptHero(const Hero& hero) {
    for (const auto& slot : heroesChards)
        if (Marvolt::Brickmoor::UI::HeroCard* card = slot.get(); card && card->HeroInSlot().get() == &hero)
            card->UnEquipt();
}
