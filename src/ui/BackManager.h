#pragma once
// The one back action of the screens: it closes the head popup, else the top window, else
// the top menu; side menus take no part. A popup or window that is opening or closing takes
// the call without effect. Main thread only.

#include <string>

class BackManager {
public:
    static void Back();
    // No popup, no window and no menu above the game screen.
    static bool IsEmpty();
    static std::string TopItemName();
};
