#pragma once
// What the booster use dialogs ask of the player's settings: whether confirmations are on,
// storing the do-not-ask-again choice, and the skip rule of Shuffle, Change and Destroy.
// Start-up connects them to the saved settings; unset, the dialogs always ask and the
// choice is not kept.

#include <functional>

namespace Marvolt::Brickmoor {

struct BoosterDialogRules {
    // True while the player is asked before a booster is used.
    static inline std::function<bool()> ShowDialog;
    static inline std::function<void(bool)> SetShowDialog;
    static inline std::function<bool()> IsShuffleDialogSkipped;
    static inline std::function<bool()> IsChangeDialogSkipped;
    static inline std::function<bool()> IsDestroyDialogSkipped;

    static bool Ask() { return !ShowDialog || ShowDialog(); }
    static bool Skipped(const std::function<bool()>& rule) { return rule && rule(); }
};

} // namespace Marvolt::Brickmoor
