#pragma once
// The 4x4 board. What stands so far: its size, its events, its grid of cells and
// connectors (Create), the cell queries, the undo of a step, and the road of a merge from
// the tapped cell's start through the drop and refill from the content pool to the settled
// step (the snapshot for undo, the regrouping, StepComplete and taps allowed again). The
// fill of a new or resumed game, heroes acting on the board, the game's end and the
// boosters' board side are still to come. Other parts listen to its events instead of being
// called: today the move counter, the saved progress, the level indicators, the connectors
// and the sound bank (connected from start-up). Every event is raised synchronously on the
// main thread; its listeners run in the order they subscribed before the board goes on.
//
// The listeners are written for this order of the events of one game (a merge raises its
// part already; tests raise the rest by hand until the rest stands):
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
#include "board/MatchingContainer.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/StepEventArgs.h"
#include "board/UndoEventArgs.h"
#include "common/Index.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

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
    // Distance between cell centres before scaling.
    static constexpr float tileDistance = 3.64f;

    // The board's input gate: a cell reacts to a tap only while it is true. Every board action
    // clears it and the settled step sets it again.
    static inline bool CanTap = false;
    // The score last computed by Score.
    static inline uint64_t LastScores = 0;
    // The last game-over test found no group anywhere.
    static inline bool IsNothingMatching = false;
    // 1, or 0.8 on a tall screen; set before the board is built.
    static inline float aspectRatioKoef = 1;
    static constexpr engine::Vector3 center{0, -0.15f, 0};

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

    // The 16 cells in board order: the bottom row first, each row from left to right.
    std::vector<Cell*> cells;
    // The current merge groups with their level badges and population.
    MatchingContainer Containers;
    // The game has ended or has not yet started.
    bool IsGameOver = true;
    bool IsChangeAttention = false;
    bool IsDestroyAttention = false;
    bool IsGlobalAttention = false;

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
    // The end of an undo: every piece that differs from the current step's board takes the
    // stored piece (its cell raises ReplaceContentData), then the board settles as an undone
    // step, which saves that step again. A board without cells only saves the step again.
    void UseUndo();

    // Builds the grid one row per frame, then the connectors one column per frame.
    engine::Routine Create();
    // Whether Create has finished.
    bool IsCreated() const { return created_; }

    // The cell at a position; none off the board.
    static Cell* GetCell(const Index& index);
    const std::vector<Cell*>& Cells() const { return cells; }
    // The cells directly below, left of, right of and above the cell, in that order.
    std::vector<Cell*> GetCellsNearby(const Cell* cell) const;
    static bool IsCellsNearby(const Cell* a, const Cell* b);
    // Every cell tappable; or only the cell at the position (none with no position).
    void ActiveCells();
    void DeactiveCells(std::optional<Index> index);
    Cell* GetCell24Level() const;

    // A merge begins: OnMatching with the tapped cell and its group, then every glow hides.
    void Matching(Cell& cell, const std::vector<Cell*>& cellsMatching);
    // The merged piece's level-up has ended: MatchingComplete, then the drop and refill.
    void OnLevelUpComplete(int levelNew);
    // Every column falls into its empty cells and the pool refills what is left.
    void SwipeCells();
    // The settle stage after the last refilled piece lands.
    void CheckHeroConverToBuild(bool fromUndo);
    // Regroups and scores the board, reports the step and opens the board to taps again.
    void Check(bool fromUndo);
    // True when no cell has a group; every cell refreshes its group on the way.
    bool CheckGameOver();
    // Unless the game is over: the game-over test again.
    void CheckGameOver2();
    // The groups' population plus the level-24 bonus; also kept in LastScores.
    uint64_t Score();
    // Every cell's glow hides.
    void StopGlowFX();

    // The board lifted onto the booster layer (the given button with it) or put back.
    void SetAttentionLayer(bool state, engine::GameObject* button, bool withoutCancelBlur,
                           bool withoutCancelButton);
    // The Change pick: a second cell must be an orthogonal neighbour of the first.
    bool CanSelectedToChange(const Cell* cell) const;
    // The first pick is kept; the second asks for confirmation, whose yes swaps the two pieces.
    void SetCellToChange(Cell* cell);
    // The first pick's piece and the second's trade places; the swap is reported as a step.
    void UsingChange(Cell* second);
    void CancelChange(bool withoutCheck, Cell* cell);

private:
    void AddCell(int x, int y);
    void AddAdapters(int column);
    void CellsChangeFinish();

    std::unordered_map<Index, engine::Ref<Cell>> cellsDictionary_;
    std::vector<engine::Ref<Cell>> _changeCells;
    bool _changeInProgress = false;
    bool _firstStep = true;
    bool created_ = false;
};
