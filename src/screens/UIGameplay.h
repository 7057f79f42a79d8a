#pragma once
// What of the game screen stands so far: the count its menu button's badges show, the new
// or upgradable heroes plus the new buildings (plus 1 for an unclaimed reward for collecting
// every building). The game screen raises it; every menu counter badge listens.

#include "foundation/Event.h"

class UIGameplay {
public:
    static Marvolt::Event<int>& ChangeMenuNotificationCount();
};
