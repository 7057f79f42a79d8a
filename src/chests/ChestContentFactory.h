#pragma once
// Turns a chest's content into its cards, taken from the object pool by kind: one card per
// non-zero amount in the order coins, crystals, Shuffle, Change, Destroy, then one hero card
// per hero in the content's order. Each card is marked in use and given its count (a hero
// card also its hero). A kind the pool cannot make is logged and left out.

#include "chests/ChestCardAnimationView.h"
#include "chests/ChestContent.h"

#include <deque>

class ChestContentFactory {
public:
    static std::deque<ChestCardAnimationView*> Get(const ChestContent& content);

    static ChestCardAnimationView* GetCoin(int count);
    static ChestCardAnimationView* GetCrystal(int count);
    static ChestCardAnimationView* GetShuffle(int count);
    static ChestCardAnimationView* GetChange(int count);
    static ChestCardAnimationView* GetDestroy(int count);
    static ChestHeroCardAnimationView* GetHero(HeroId id, int count);

    // The six card templates, known to the object pool by their kinds' names.
    static void Register();
    // The card picture of a kind: "Chests/card_coin" ...; a hero card's frame by rarity.
    static const char* FaceOf(ChestCardKind kind);
};
