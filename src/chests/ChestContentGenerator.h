#pragma once
// Rolls the content of a chest from the chest settings at the player's league row: coins
// from the row's Soft, crystals from Hard, Shuffle from Shuffle, Change from Undo and
// Destroy from Destroy. Each item is there when a draw of 0..100 is at most its chance,
// then its amount is drawn from min..max. Hero cards are not dealt yet.

#include "chests/ChestContent.h"
#include "chests/ChestsSettings.h"
#include "common/ChestType.h"

class ChestContentGenerator {
public:
    // Nothing when the settings have no such chest.
    static ChestContent Generate(ChestType type);
    // One item roll from a row entry.
    static int Roll(const Currency& item);
};
