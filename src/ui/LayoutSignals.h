#pragma once
// What the game knows about the screen that the frames of the UI lay themselves out by: the
// screen was found tall (the game's answer IsSabre: the tutorial manager keeps the loading
// sequence's answer), the game screen has taken its tall layout (the game screen says so),
// and the hint banner shows (or has shown) at the bottom (the game's answer BannerShowed and
// the banner's event). Until the game says otherwise the screen is neither tall nor high.
// Main thread only.

#include "foundation/Event.h"

namespace Marvolt::UI {

struct LayoutSignals {
    static bool Tall();
    // The game screen's tall layout; a test's reset forgets it.
    static bool High();
    static void SetHigh(bool high);
    static bool BannerWasShown();
    // Raised by the hint banner when it shows; a test's reset forgets the handlers.
    static Marvolt::Event<>& BannerShown();
};

} // namespace Marvolt::UI
