#pragma once
// What the booster use dialogs ask of the player's settings: whether confirmations are on,
// storing the do-not-ask-again choice, and the skip rule of Shuffle, Change and Destroy.
// They are the game's answers (foundation/GameAnswers), which start-up connects to the saved
// settings; until then the dialogs always ask and the choice is not kept.

#include "foundation/GameAnswers.h"

namespace Marvolt::Brickmoor {

struct BoosterDialogRules {
    // True while the player is asked before a booster is used.
    static bool Ask() { return GameAnswers::Current().ShowDialog(); }
    static void SetShowDialog(bool value) { GameAnswers::Current().SetShowDialog(value); }
    static bool IsShuffleDialogSkipped() { return GameAnswers::Current().IsShuffleDialogSkipped(); }
    static bool IsChangeDialogSkipped() { return GameAnswers::Current().IsChangeDialogSkipped(); }
    static bool IsDestroyDialogSkipped() { return GameAnswers::Current().IsDestroyDialogSkipped(); }
};

} // namespace Marvolt::Brickmoor
