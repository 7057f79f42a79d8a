/*
 * Fills a chest's content by separate rolls. Each item's getter names its row entry by a member
 * pointer, RollOf finds the player's row and passes that entry to Roll, and Roll draws first for
 * the chance and then for the amount. The hero cards come last, from CardGenerator, and may bring
 * extra coins.
 */
#include "chests/ChestContentGenerator.h"

#include "chests/CardGenerator.h"
#include "engine/Random.h"

// The upper bound is left out of the draw, so 101 is needed to reach 100. A chance of 30 succeeds
// on 1 to 30.
bool ItemGenerator::Have(int chance) { return engine::Random::Range(1, 101) <= chance; }

// One is added for the same reason: 2 to 5 is drawn as Range(2, 6), and equal ends give that one
// number.
int ItemGenerator::GetCount(int min, int max) { return engine::Random::Range(min, max + 1); }

int ItemGenerator::RollOf(ChestType type, Currency ChestData::*entry) {
    const Chest* chest = ChestsSettings::Instance().GetChest(type);
    if (!chest)
        return 0;
    const ChestData* row = ChestsSettings::Row(*chest, ChestsSettings::CurrentRow());
    return row ? ChestContentGenerator::Roll(row->*entry) : 0;
}

CoinGenerator& CoinGenerator::Instance() {
    static CoinGenerator instance;
    return instance;
}

CrystalGenerator& CrystalGenerator::Instance() {
    static CrystalGenerator instance;
    return instance;
}

ConsumableGenerator& ConsumableGenerator::Instance() {
    static ConsumableGenerator instance;
    return instance;
}

int ChestContentGenerator::Roll(const Currency& item) {
    if (!ItemGenerator::Have(item.probability))
        return 0;
    return ItemGenerator::GetCount(item.min, item.max);
}

ChestContent ChestContentGenerator::Generate(ChestType type) {
    // Set before the rolls, so that CurrentType already names this chest to code running during
    // them.
    chestType_ = type;
    ChestContent content;
    content.coin = CoinGenerator::Instance().GetRandomCoin(type);
    content.crystal = CrystalGenerator::Instance().GetRandomCrystal(type);
    content.shuffle = ConsumableGenerator::Instance().GetRandomShuffle(type);
    content.change = ConsumableGenerator::Instance().GetRandomChange(type);
    content.destroy = ConsumableGenerator::Instance().GetRandomDestroy(type);
    CardGenerator::Cards cards = CardGenerator::Instance().GetRandomCards(type);
    content.heroes = std::move(cards.heroes);
    // Added to the coins rolled above, not put in their place: 50 rolled and 20 from the cards
    // make 70.
    content.coin += cards.coins;
    return content;
}
