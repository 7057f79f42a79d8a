#pragma once
// What each chest type may hold at the player's league, for the chest-content monolog: per
// chest type (Gift, Envelope, Box, Gold, Legendary) the coins, crystals and common, rare and
// epic hero cards of its row in the chest settings, in that order. Boosters are not
// described. The table is built on first use and built again once the player's league row
// has changed. Main thread only.

#include "chests/ChestContentDescriptionItemType.h"
#include "chests/Range.h"
#include "common/ChestType.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

// One chest type's description: its entries in the order they are shown.
class ChestContentDescription {
public:
    std::vector<std::pair<ChestContentDescriptionItemType, Range>> items;
};

class ChestDescriptionsData {
public:
    // The league row the table was built for.
    int League = 0;
    std::map<ChestType, ChestContentDescription> chests;
};

class ChestContentDescriptions {
public:
    // The table kept now; none before the first use.
    static std::optional<ChestDescriptionsData>& data();
    // The description of one chest type at the player's current row; empty for a type that
    // is not described (Subscription, Tutorial) or that the settings lack.
    static ChestContentDescription GetChestContentData(ChestType type);
    // The table of a league row from the chest settings.
    static ChestDescriptionsData Build(int league);
};
