#pragma once
// The no-moves dialog's wait, as the parts beneath the screens see it: whether the player is
// still deciding about a stuck board, and the event raised when that ends. The statistics'
// return check and the tournament's end wait on it; GameOverDialog has it.
//
//     auto* wait = PopupManager::Get<GameOverProgress>(PopupID::GameOverDialog);
//     if (wait && wait->GameOverInProgress)
//         wait->GameOverInProgressChanged.Add(retry);

#include "foundation/Event.h"

class GameOverProgress {
public:
    virtual ~GameOverProgress() = default;

    // True while the player decides what to do about the stuck board: from every open (and
    // every tap beside the board in the Continue view) until the choice has run or the game
    // has ended.
    bool GameOverInProgress = false;
    // A new game has started, or the Continue view has ended.
    Marvolt::Event<> GameOverInProgressChanged;
};
