#pragma once
// Hero cards by hero, in the order given, granted through the store.

#include "common/HeroId.h"

#include <utility>
#include <vector>

class RewardCard {
public:
    using Cards = std::vector<std::pair<HeroId, int>>;

    explicit RewardCard(Cards cards) : heroCards(std::move(cards)) {}

    Cards heroCards;

    // Each hero's cards to the store (Store::BuyHeroCard).
    void Rewarding() const;
};
