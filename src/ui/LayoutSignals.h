#pragma once
// What the game knows about the screen that the frames of the UI lay themselves out by: the
// screen was found tall (the tutorial manager keeps the loading sequence's answer), the game
// screen has taken its tall layout, and the hint banner shows (or has shown) at the bottom. The game
// sets the answers and raises the banner's event; unset, the screen is neither tall nor
// high. Main thread only.

#include "foundation/Event.h"

#include <functional>

namespace Marvolt::UI {

struct LayoutSignals {
    static inline std::function<bool()> IsSabre;
    static inline std::function<bool()> HighScreen;
    // The hint banner has shown already (its BannerShowed).
    static inline std::function<bool()> BannerShowed;

    static bool Tall() { return IsSabre && IsSabre(); }
    static bool High() { return HighScreen && HighScreen(); }
    static bool BannerWasShown() { return BannerShowed && BannerShowed(); }
    // Raised by the hint banner when it shows; a test's reset forgets the handlers.
    static Marvolt::Event<>& BannerShown();
};

} // namespace Marvolt::UI
