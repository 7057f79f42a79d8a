#pragma once
// Deals the hero cards of a chest from its settings row. Only dealable heroes are dealt: the
// ads heroes and the bonus heroes still locked never are. Each rarity whose chance roll pays
// (a draw of 1..100 at most its chance) spreads its cards over min(dealable heroes, its
// HeroesCount) different heroes, the last one taking the remainder. Before the common cards
// are spread each of them may turn rare (a draw of 90..98) or epic (99) while the chest's
// budgets for that last; promoted cards are added to that rarity, which is then dealt whatever
// its own roll gave, over at least one hero. A rarity that has cards to deal but no dealable
// hero pays CoinsForCardCount coins a card instead and logs "Available hero ended". The
// Tutorial chest holds exactly Hero01 and Hero04 with a common hero's unlock count each.
// Draws come from engine::Random.

#include "chests/ChestContent.h"
#include "chests/ChestsSettings.h"
#include "common/ChestType.h"
#include "common/HeroId.h"

#include <vector>

class CardGenerator {
public:
    // The coins a card is worth when no hero can take it (a last-level hero's rate).
    static constexpr int CoinsForCardCount = 10;

    // The heroes cards may go to, by rarity in roster order, and those that may not be dealt.
    struct Heroes {
        std::vector<HeroId> common, rare, epic;
        std::vector<HeroId> notAvailable;
        // The cards a common hero needs to unlock (the Tutorial chest's count).
        int commonCardsToUnlock = 0;
    };
    // What a roll gives: the heroes' cards, and coins for cards no hero could take.
    struct Cards {
        std::vector<HeroCardsEntry> heroes;
        int coins = 0;
    };

    static CardGenerator& Instance();

    // The roll of a chest type at the player's row; nothing when the settings lack the chest.
    Cards GetRandomCards(ChestType type);
    // A fixed number of cards per rarity: each rarity over 2 heroes (3 above 5 cards), at most
    // its dealable heroes and its cards, picked at random; the last takes the remainder.
    Cards FixedCards(int common, int rare, int epic);

    // The heroes of the run (built at first use) with those not dealable now.
    Heroes CurrentHeroes();

    // The rules over given heroes, for the game and for tests.
    static Cards Deal(ChestType type, const Chest& chest, const ChestData& row, const Heroes& heroes);
    static Cards DealFixed(int common, int rare, int epic, const Heroes& heroes);

    // A draw of 1..100 is at most the chance: 0 never pays, 100 always.
    static bool Have(int chance);
    // A hero's share of cardCount cards over heroCount heroes; the last takes the remainder.
    static int GetCount(int cardCount, int heroCount, bool last);
    // A draw r of 1..100 with min <= r < max.
    static bool RandomEpicOrRareHeroWithChance(int min, int max);
    // A uniform pick among the candidates that may be dealt; None (logged "Available hero
    // ended") when there is none.
    static HeroId RandomHero(const std::vector<HeroId>& candidates, const std::vector<HeroId>& notAvailable);

    // The heroes left out of the last roll.
    std::vector<HeroId> BonusNotAvailableHeroes;

private:
    CardGenerator();
    void SortHeroesByUnique();

    std::vector<HeroId> _commonHeroes, _rareHeroes, _epicHeroes;
};
