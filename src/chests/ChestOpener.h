#pragma once
// The one way the game opens a chest it grants. The chest popup is not built yet, so the
// chest is rolled and its whole content granted through the store at once (each wallet
// saved), an info line names it, and the opener's closed callback runs right after, as the
// popup would run it once it had closed.

#include "chests/ChestContent.h"
#include "common/ChestType.h"

#include <functional>
#include <string>

class ChestOpener {
public:
    // place names where the chest came from ("MembershipPositive", "DailyRewardSubscription").
    // Returns what was granted.
    static ChestContent Open(ChestType type, const std::string& place, std::function<void()> closed = {});
};
