#pragma once
// The 4x4 board. What stands so far: its size, its events and the undo of a step. No game
// is played on it yet (its creation, the fill, the game step and the game's end are still to
// come), so the board itself raises only the undo's events (UndoStarting, and the shuffle's
// on an undone shuffle). Other parts listen to its events instead of being called: today the
// move counter, the saved progress, the level indicators and the sound bank (connected from
// start-up). Every event is raised synchronously on the main thread; its listeners run in
// the order they subscribed before the board goes on.
//
// The listeners are written for this order of the events of one game, which the game step
// is to raise (tests raise them by hand until then):
//   new game:   GameStarting (NewGame), NewGameStarting, then after the fill StepComplete
//               (FirstStep set), then GameStart (NewGame);
//   resume:     GameStarting (LastGame) before the 0.5 s wait, then after the fill
//               StepComplete (FirstStep set), then GameStart (LastGame);
//   one merge:  the cells' MatchingStart, OnMatching, MatchingComplete,
//               DropCellsOnBoardStarting, OnPreCheck, then only when a hero repaints
//               OnConverTiles and RepaintCompleted, and last StepComplete; StepComplete comes
//               before the game-over test and before taps are allowed again;
//   game end:   GameFinished, then ResetGameNothigMatch (no moves left) or ResetGameManually
//               (the player restarted), and last OnGameRetry.

#include "board/ChangeLayerEventArgs.h"
#include "board/DropCellsOnBoardEventArgs.h"
#include "board/GameOverEventArgs.h"
#include "board/GameRetryEventArgs.h"
#include "board/GameStartEventArgs.h"
#include "board/IndexMap.h"
#include "board/MatchingCompleteEventArgs.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/StepEventArgs.h"
#include "board/UndoEventArgs.h"
#include "common/Index.h"
#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Marvolt::Brickmoor {
class Cell;
}
class CellData;
class MatchingData;
class RepaintData;

class Board : public Marvolt::SingletonBehaviour<Board> {
public:
    using Cell = Marvolt::Brickmoor::Cell;

    static constexpr int Size = 4;

    // The bonus earned this game by clearing level-24 buildings; 0 at every new game, set
    // back by an undo.
    static inline uint64_t Building24LevelScore = 0;

    // Static events: one per process; subscribers stay until they remove themselves.

    // Before a fill: NewGame for a new game, LastGame for a resumed one.
    static inline Marvolt::Event<const GameStartEventArgs&> GameStarting;
    // Right after GameStarting with NewGame.
    static inline Marvolt::Event<const NewGameStartingEventArgs&> NewGameStarting;
    // A filled board has settled (the board is the sender).
    static inline Marvolt::Event<Board&, const GameStartEventArgs&> GameStart;
    // The end of every settled step.
    static inline Marvolt::Event<const StepEventArgs&> StepComplete;
    // A merge's level-up has ended, before the drop.
    static inline Marvolt::Event<const MatchingCompleteEventArgs&> MatchingComplete;
    // The start of an undo (Matching, Destroy or Shuffle), even when nothing is recorded.
    static inline Marvolt::Event<Board&, const UndoEventArgs&> UndoStarting;
    // Every end of a game, once the results window has been prepared.
    static inline Marvolt::Event<const GameOverEventArgs&> GameFinished;
    // After GameFinished when the game ended without moves.
    static inline Marvolt::Event<const GameOverEventArgs&> ResetGameNothigMatch;
    // After GameFinished when the player restarted and the tournament is not awaiting its claim.
    static inline Marvolt::Event<const GameOverEventArgs&> ResetGameManually;
    // The start of every drop and refill.
    static inline Marvolt::Event<const DropCellsOnBoardEventArgs&> DropCellsOnBoardStarting;
    // The start of clearing the board after a game.
    static inline Marvolt::Event<const DropCellsOnBoardEventArgs&> DropCellsOnTrashStarting;
    // Destroy mode entered (true) or left (false).
    static inline Marvolt::Event<bool> DestroyAttentionChanged;
    // A level-24 building has been cleared.
    static inline Marvolt::Event<> Building24LevelDestroyed;
    // A hero's repaint has ended: the hero cell's position and its building's picture.
    static inline Marvolt::Event<const Index&, const std::string&> RepaintCompleted;
    static inline Marvolt::Event<> GameOverIgnored;
    static inline Marvolt::Event<> CheckHeroIngnored;

    // Instance events.

    // Once, when start-up is complete.
    Marvolt::Event<> OnGameLoaded;
    // Last, when an ended game has been reported and its windows opened (the board is the
    // sender); also when the tutorial tournament ends.
    Marvolt::Event<Board&, const GameRetryEventArgs&> OnGameRetry;
    // A merge begins: the tapped cell and its group without it.
    Marvolt::Event<Cell&, const std::vector<Cell*>&> OnMatching;
    // In every settle stage, right after the snapshot.
    Marvolt::Event<> OnPreCheck;
    // A hero starts repainting: its cell and the target cells.
    Marvolt::Event<Cell&, const std::vector<Cell*>&> OnConverTiles;
    Marvolt::Event<> OnShuffleStarted;
    Marvolt::Event<> OnShuffleFinished;
    Marvolt::Event<> OnUnShuffleStarted;
    Marvolt::Event<> OnUnShuffleFinished;
    // Every entry and exit of the booster attention layer.
    Marvolt::Event<> OnAttentionLayerChanged;
    Marvolt::Event<> UseChangeComplete;
    Marvolt::Event<> UseDestroyComplete;

    // A board registers ClearStaticEvents with the engine's reset, so a test's reset also
    // forgets the static events' subscribers.
    Board();

    // Forgets every static event's subscribers and the game's level-24 bonus (a test's fresh
    // start).
    static void ClearStaticEvents();

    // The undo of a step, called by the saved progress once it has stepped back: each raises
    // UndoStarting with its operation and refuses missing data with a warning. The reversal
    // is not animated yet: the board settles on the step it returns to at once (UseUndo).
    void UnMatching(const std::shared_ptr<MatchingData>& matchedData,
                    const std::shared_ptr<RepaintData>& repaintData);
    void UnDestroy(const std::shared_ptr<CellData>& cellData);
    void UndoShuffle(const IndexMap& shuffleData);
    // The end of an undo: the board is the current step's board; that step is saved again.
    void UseUndo();
};
