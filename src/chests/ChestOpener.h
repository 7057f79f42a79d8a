#pragma once
// The one way the game opens a chest it grants by its type: the chest is kept as pending
// (so a start grants it should the popup never finish), then the chest popup opens with
// "chestType", "place" and the opener's closed callback, which runs once the popup and its
// follow-up have closed. The popup grants the chest card by card.

#include "common/ChestType.h"

#include <functional>
#include <string>

class ChestOpener {
public:
    // place names where the chest came from ("MembershipPositive", "DailyRewardSubscription").
    // With additionalReward the popup offers the additional chest after it.
    static void Open(ChestType type, const std::string& place, std::function<void()> closed = {},
                     bool additionalReward = false);
};
