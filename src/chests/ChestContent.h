#pragma once
// What one chest holds: coins, crystals, boosters and hero cards, the hero cards in the order
// they were dealt (common heroes first, then rare, then epic). Rolled by the content generator
// or given to the chest popup as it stands.

#include "common/HeroId.h"

#include <string>
#include <vector>

// One hero's cards in a chest: item1 the hero, item2 the number of cards.
struct HeroCardsEntry {
    HeroId item1 = HeroId::None;
    int item2 = 0;
    bool operator==(const HeroCardsEntry&) const = default;
};

struct ChestContent {
    int coin = 0;
    int crystal = 0;
    int shuffle = 0;
    int change = 0;
    int destroy = 0;
    std::vector<HeroCardsEntry> heroes;

    ChestContent() = default;
    ChestContent(int coin, int crystal, int shuffle, int change, int destroy,
                 std::vector<HeroCardsEntry> heroes)
        : coin(coin), crystal(crystal), shuffle(shuffle), change(change), destroy(destroy),
          heroes(std::move(heroes)) {}

    // "Generated items:\n", each amount with " coins\n", " crystal\n", " shuffle\n",
    // " change\n", " destroy\n", then per hero its cards, a blank, its name and "\n".
    std::string DebugInfo() const;
    // How many cards the chest deals: one per non-zero amount and one per hero.
    int CardsCount() const;
    bool operator==(const ChestContent&) const = default;
};
