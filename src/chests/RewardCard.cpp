/*
 * Pays the cards into the Store; a second call pays again.
 */
#include "chests/RewardCard.h"

#include "store/Store.h"

void RewardCard::Rewarding() const {
    for (const auto& [hero, count] : heroCards)
        Store::Instance().BuyHeroCard(hero, count);
}
