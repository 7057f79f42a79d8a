#pragma once
// The one back action of the screens: it closes the head popup, else the top window, else
// the top menu; side menus take no part. A popup or window that is opening or closing takes
// the call without effect. The tutorial window decides for itself while the first-run
// tutorial is not complete: back then runs its own back handling instead of closing it.
// The platform's back key (Escape on a desktop) is one back action per press once
// ListenToBackKey has run; with nothing stacked it is the main menu's own back action (the
// game screen's exit popup). Main thread only.

#include <functional>
#include <string>

class BackManager {
public:
    static void Back();
    // A press of the back key: Back, or with nothing stacked the main menu's OnBackPressed.
    static void BackKey();
    // No popup, no window and no menu above the game screen.
    static bool IsEmpty();
    static std::string TopItemName();
    // From the next frame on, every press of the back key (Escape, or the device's back
    // button) runs BackKey once, for as long as the engine runs; a second call changes
    // nothing.
    static void ListenToBackKey();
};
