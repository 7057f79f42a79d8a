#pragma once
// Rolls the content of a chest from the chest settings at the player's league row: coins
// from the row's Soft, crystals from Hard, Shuffle from Shuffle, Change from Undo and
// Destroy from Destroy, then the hero cards (CardGenerator). Each item is there when a draw of
// 1..100 is at most its chance (0 never, 100 always), then its amount is drawn from min..max.

#include "chests/ChestContent.h"
#include "chests/ChestsSettings.h"
#include "common/ChestType.h"

class ChestContentGenerator {
public:
    // Nothing when the settings have no such chest.
    static ChestContent Generate(ChestType type);
    // One item roll from a row entry.
    static int Roll(const Currency& item);
    // The chest of the roll under way (or the last one).
    static ChestType CurrentType() { return chestType_; }

private:
    static inline ChestType chestType_ = ChestType::Gift;
};

// One item roll from the row of a chest type; 0 without the chest or its row. Have and
// GetCount are the two draws of a roll.
class ItemGenerator {
public:
    static bool Have(int chance);
    static int GetCount(int min, int max);

protected:
    static int RollOf(ChestType type, Currency ChestData::*entry);
};

class CoinGenerator : public ItemGenerator {
public:
    static CoinGenerator& Instance();
    int GetRandomCoin(ChestType type) const { return RollOf(type, &ChestData::Soft); }
};

class CrystalGenerator : public ItemGenerator {
public:
    static CrystalGenerator& Instance();
    int GetRandomCrystal(ChestType type) const { return RollOf(type, &ChestData::Hard); }
};

class ConsumableGenerator : public ItemGenerator {
public:
    static ConsumableGenerator& Instance();
    int GetRandomShuffle(ChestType type) const { return RollOf(type, &ChestData::Shuffle); }
    // Change boosters come from the row's Undo entry: chests never give Undo boosters.
    int GetRandomChange(ChestType type) const { return RollOf(type, &ChestData::Undo); }
    int GetRandomDestroy(ChestType type) const { return RollOf(type, &ChestData::Destroy); }
};
