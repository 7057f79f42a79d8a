#pragma once
// The 4x4 board: the grid of cells and connectors it builds at start-up, the start of a game
// (the saved board resumed, a new board dealt, or the first game handed to the hero choice
// or to a tutorial), the cell queries the rest of the game asks, and the step of every tap:
// the end of the merge, the drop and the refill with the hero roll, the settle stage (the
// step stored, the heroes turned into buildings and their repaint) and the check that scores the board,
// reports the step, tests for game over and opens the board to taps again. Other parts listen to its events
// instead of being called: the move counter, the saved progress, the content pool, the level indicators, the
// connectors, the analytics and the sound bank (connected from start-up). Every event is raised synchronously
// on the main thread; its listeners run in the order they subscribed before the board goes on.
//
// The order of the events of one game:
//   new game:   GameStarting (NewGame), NewGameStarting, then after the fill StepComplete
//               (FirstStep set), then GameStart (NewGame);
//   resume:     GameStarting (LastGame) before the 0.5 s wait, then after the fill
//               StepComplete (FirstStep set), then GameStart (LastGame) - on a board holding
//               a level-24 building only once its reward monolog has closed;
//   one merge:  the cells' MatchingStart, OnMatching, MatchingComplete,
//               DropCellsOnBoardStarting, OnPreCheck, then only when a hero repaints
//               OnConverTiles and RepaintCompleted, and last StepComplete; StepComplete comes
//               before the game-over test and before taps are allowed again; a merge to level
//               24 settles a second time once the building has been cleared;
//   game end:   GameFinished, then ResetGameNothigMatch (no moves left) or ResetGameManually
//               (the player restarted), and last OnGameRetry.
//
// The end of a game (BoardGameOver.cpp): the no-moves entry shuffles the board before the
// tutorial's gift and otherwise queues the no-moves popup, unless the tournament waits for its
// claim; an ending reports the game, opens the results (and, on reaching the league's
// promotion score online, the tournament result behind them) and wraps the game up through
// OnGameRetry; the clearing drops every piece off the board and leads to the hero choice or
// the last tutorial level.

#include "board/BoardData.h"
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
#include "board/Unmatcher.h"
#include "board/rules/BoardRules.h"
#include "common/Index.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"
#include "foundation/TickTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

namespace Marvolt::Brickmoor {
class BuildDestroyEventArgs;
class Cell;
} // namespace Marvolt::Brickmoor
class CellData;
class MatchingData;
class RepaintData;
class ShuffleAnimation;

// What the board is doing, as far as taps are concerned: a cell reacts to a tap only while
// the board is Idle. The board alone moves it on; other code holds or releases taps
// (Board::HoldTaps, Board::ReleaseTaps).
enum class BoardPhase {
    // No game has settled yet (a fresh board, a test's reset).
    NotStarted,
    // Taps are allowed.
    Idle,
    // A merge runs: the flights, the level-up, the drop and refill, the settle stage, a
    // level-24 building's clearing.
    Stepping,
    // A hero repaints tiles.
    Repainting,
    Shuffling,
    // An undo plays back (a merge, a destroy, a shuffle or a swap).
    Undoing,
    // A Destroy pick waits for its confirmation.
    Destroying,
    // Change mode's two pieces trade places.
    Changing,
    // The game has ended and its windows come.
    GameOver,
    // The pieces fall off the board after a game.
    Clearing,
    // Other code holds the taps (a menu or window over the board).
    Held,
};

// Board::CanTap: reads true while the board's phase is Idle. Only the board sets it.
class TapGate {
public:
    operator bool() const { return phase_ == BoardPhase::Idle; }
    BoardPhase phase() const { return phase_; }

private:
    friend class Board;
    BoardPhase phase_ = BoardPhase::NotStarted;
};

class Board : public Marvolt::SingletonBehaviour<Board> {
public:
    using Cell = Marvolt::Brickmoor::Cell;

    static constexpr int Size = 4;
    // Distance between cell centres before scaling.
    static constexpr float tileDistance = 3.64f;

    // The board's input gate: a cell reacts to a tap only while it reads true (the phase is
    // Idle). Every board action moves the phase on and the settled step makes it Idle again.
    static inline TapGate CanTap;
    static BoardPhase Phase() { return CanTap.phase(); }
    // For code outside the board: taps held (a menu or a window over the board), or released,
    // which makes the board Idle as the settled step does.
    static void HoldTaps() { EnterPhase(BoardPhase::Held); }
    static void ReleaseTaps() { EnterPhase(BoardPhase::Idle); }
    // The score last computed by Score.
    static inline uint64_t LastScores = 0;
    // The last game-over test found no group anywhere.
    static inline bool IsNothingMatching = false;
    // 1, or 0.8 on a tall screen; set before the board is built.
    static inline float aspectRatioKoef = 1;
    static constexpr engine::Vector3 center{0, -0.15f, 0};
    // Every cell by its position.
    static inline std::unordered_map<Index, engine::Ref<Cell>> cellsDictionary;

    // The bonus earned this game by clearing level-24 buildings; 0 at every new game, set
    // back by an undo.
    static inline uint64_t Building24LevelScore = 0;

    // Static events: one per process; subscribers stay until they remove themselves.

    // Before a fill: NewGame for a new game, LastGame for a resumed one.
    static Marvolt::Event<const GameStartEventArgs&>& GameStarting();
    // Right after GameStarting with NewGame.
    static Marvolt::Event<const NewGameStartingEventArgs&>& NewGameStarting();
    // A filled board has settled (the board is the sender).
    static Marvolt::Event<Board&, const GameStartEventArgs&>& GameStart();
    // The end of every settled step.
    static Marvolt::Event<const StepEventArgs&>& StepComplete();
    // A merge's level-up has ended, before the drop.
    static Marvolt::Event<const MatchingCompleteEventArgs&>& MatchingComplete();
    // The start of an undo (Matching, Destroy or Shuffle), even when nothing is recorded.
    static Marvolt::Event<Board&, const UndoEventArgs&>& UndoStarting();
    // Every end of a game, once the results window has been prepared.
    static Marvolt::Event<const GameOverEventArgs&>& GameFinished();
    // After GameFinished when the game ended without moves.
    static Marvolt::Event<const GameOverEventArgs&>& ResetGameNothigMatch();
    // After GameFinished when the player restarted and the tournament is not awaiting its claim.
    static Marvolt::Event<const GameOverEventArgs&>& ResetGameManually();
    // The start of every drop and refill.
    static Marvolt::Event<const DropCellsOnBoardEventArgs&>& DropCellsOnBoardStarting();
    // The start of clearing the board after a game.
    static Marvolt::Event<const DropCellsOnBoardEventArgs&>& DropCellsOnTrashStarting();
    // Destroy mode entered (true) or left (false).
    static Marvolt::Event<bool>& DestroyAttentionChanged();
    // A level-24 building has been cleared.
    static Marvolt::Event<>& Building24LevelDestroyed();
    // A hero's repaint has ended: the hero cell's position and its building's picture.
    static Marvolt::Event<const Index&, const std::string&>& RepaintCompleted();
    static Marvolt::Event<>& GameOverIgnored();
    static Marvolt::Event<>& CheckHeroIngnored();

    // Instance events.

    // Last, when an ended game has been reported and its windows opened (the board is the
    // sender); also when the tutorial tournament ends.
    Marvolt::Event<Board&, const GameRetryEventArgs&> OnGameRetry;
    // Every entry and exit of the booster attention layer.
    Marvolt::Event<> OnAttentionLayerChanged;
    // A hero starts repainting: its cell and the target cells.
    Marvolt::Event<Cell&, const std::vector<Cell*>&> OnConverTiles;
    // A merge begins: the tapped cell and its group without it.
    Marvolt::Event<Cell&, const std::vector<Cell*>&> OnMatching;
    // In every settle stage, right after the snapshot.
    Marvolt::Event<> OnPreCheck;
    Marvolt::Event<> OnShuffleStarted;
    Marvolt::Event<> OnShuffleFinished;
    Marvolt::Event<> OnUnShuffleStarted;
    Marvolt::Event<> OnUnShuffleFinished;
    Marvolt::Event<> UseChangeComplete;
    Marvolt::Event<> UseDestroyComplete;

    // The next settle stage only clears it and raises CheckHeroIngnored.
    bool IsIgnoreNextCheck = false;
    bool IsIgnoreGameOverCheck = false;
    // The player left the open hero choice for the store: its close starts no game.
    bool IsStartNewGameAwaiting = false;
    bool IsChangeAttention = false;
    bool IsDestroyAttention = false;
    bool IsGlobalAttention = false;
    bool ShuffleAnimationInProgress = false;
    // A merge began while the idle hint played; cleared by the next settled step.
    bool IsMatchingInProgress = false;

    // The 16 cells in board order: the bottom row first, each row from left to right; a
    // cell's place in the list is 4 * y + x.
    std::vector<Cell*> cells;
    // Once, when start-up is complete.
    Marvolt::Event<> OnGameLoaded;
    // The current merge groups with their level badges and population.
    MatchingContainer Containers;
    // The game has ended or has not yet started.
    bool IsGameOver = true;
    // OnGameLoad has run.
    bool IsGameLoaded = false;
    // The player ended the game by restarting.
    bool RestartInProgress = false;
    // Takes a merge back for an undo.
    Unmatcher unmatcher;

    // A board registers ClearStaticEvents with the engine's reset, so a test's reset also
    // forgets the static events' subscribers.
    Board();

    // Forgets every static event's subscribers, the cells by position, the game's level-24
    // bonus and the tall-screen factor (a test's fresh start).
    static void ClearStaticEvents();

    // ---- Start-up and game start ----------------------------------------------------------

    // Builds the grid: the shuffle animator, the two connector templates (a frame each), the
    // cells one row per frame, then the connectors one column per frame.
    engine::Routine Create();
    // Whether Create has finished.
    bool IsCreated() const { return created_; }
    // Once start-up is complete: hooks the board to the cheat window, the cells' destroy
    // events and the level-24 clearing, puts the board under the gameplay side menu ("Fail"
    // without one), raises OnGameLoaded and starts the first game unless a tutorial is to.
    void OnGameLoad();
    // Resumes the saved board when it covers all 16 cells, else opens the hero choice, hands
    // the first game to the last tutorial level, waits for the tutorial tournament, or starts
    // a new game.
    void StartGame();
    // A new game: the game's flags and bonus start over, GameStarting (NewGame) and
    // NewGameStarting, the pool deals a new board, the booster bonuses are reset while the
    // pieces fly in, and once the last one has landed the board settles and GameStart.
    void StartNewGame();
    // The first game after the intro comics: the new-game events and bonuses without a fill.
    void StartFirstGameAfterTutorial();
    // That first board: the tutorial league table, the first-run flags, then the fill.
    static void FillBoardAfterTutorial();
    // The bonus part of the four booster wallets becomes the equipped heroes' boosters.
    void ResetBonuses();

    // ---- Cell queries ---------------------------------------------------------------------

    // The cell at a position; none off the board.
    static Cell* GetCell(const Index& index);
    Cell* operator[](const Index& index) const { return GetCell(index); }
    // The board's cells by their places as the rule sees them (Cell::RulePiece; a place
    // without a cell is empty).
    static Marvolt::Brickmoor::Rules::State RuleState();
    // GetCell of each position, in the same order.
    static std::vector<Cell*> GetCells(const std::vector<Index>& indexes);
    const std::vector<Cell*>& Cells() const { return cells; }
    // The neighbour at the offset, or none at the edge.
    static Cell* GetCellUp(const Cell* cell);
    static Cell* GetCellDown(const Cell* cell);
    static Cell* GetCellRight(const Cell* cell);
    static Cell* GetCellLeft(const Cell* cell);
    static Cell* GetCellUpperLeft(const Cell* cell);
    static Cell* GetCellUpperRight(const Cell* cell);
    static Cell* GetCellBottomLeft(const Cell* cell);
    static Cell* GetCellBottomRight(const Cell* cell);
    // cell stands directly above, below, left of or right of target.
    static bool IsCellUp(const Cell* cell, const Cell* target);
    static bool IsCellDown(const Cell* cell, const Cell* target);
    static bool IsCellLeft(const Cell* cell, const Cell* target);
    static bool IsCellRight(const Cell* cell, const Cell* target);
    static bool IsCellsNearby(const Cell* a, const Cell* b);
    // The cells directly below, left of, right of and above the cell, in that order.
    std::vector<Cell*> GetCellsNearby(const Cell* cell) const;
    // Every cell tappable; or only the cell at the position (none with no position).
    void ActiveCells();
    void DeactiveCells(std::optional<Index> index);
    // The first cell from list position startPos on that has a group; none if there is none.
    Cell* GetCellForMatching(int startPos) const;
    // The first cell holding a level-24 building.
    Cell* GetCell24Level() const;
    std::optional<Index> GetFirstIndexWithCellLevel(int level) const;
    void SetLayer(int layer, const std::vector<Index>& indexes);
    // The highest building level on the board; an empty cell counts as level 1.
    int MaxLevel() const;
    // Some piece shows a hero's board picture.
    bool HeroOnBoard();

    // ---- The step -------------------------------------------------------------------------

    // A merge begins: OnMatching with the tapped cell and its group, then every glow hides.
    void Matching(Cell& cell, const std::vector<Cell*>& cellsMatching);
    // The merged piece's level-up has ended: MatchingComplete, the drop and refill, the
    // analytics, the high-level popup above level 10 and, at level 24, the reward monolog
    // whose close (however it closes) clears the building.
    void OnLevelUpComplete(int levelNew);
    // Every column falls into its empty cells; then the empty cells are refilled from the
    // pool, after a hero roll when no hero stands on the board and the step's stored refill
    // brought none.
    void SwipeCells();
    // The settle stage after the last refilled piece lands: the step is stored (committed
    // unless it comes from an undo), OnPreCheck, every hero piece with a build skill turns
    // into its building (all at once; the last conversion carries the sound and goes on),
    // then the first hero with a repaint skill repaints, then the check.
    void CheckHeroConverToBuild(bool fromUndo);
    // The first hero piece in cell order whose hero repaints repaints through its skill;
    // without one the board checks itself at once.
    void CheckHeroRepaintTiles(bool fromUndo);
    // The repaint skill's callbacks. Start: taps blocked, glows hidden, OnConverTiles.
    // Complete: RepaintCompleted with the hero's cell and picture, one more step stored,
    // then the check. Skip: the check.
    void RepaintStart(Cell& cell, const std::vector<Cell*>& targets, bool fromUndo);
    void RepaintComplete(bool fromUndo, Cell& cell);
    void RepaintSkip(bool fromUndo);
    // Regroups and scores the board, reports the step (StepComplete), tests for game over
    // and opens the board to taps again.
    void Check(bool fromUndo);
    // The groups' population, plus the level-24 bonus, plus the equipped heroes' shares,
    // plus the cheat score; also kept in LastScores.
    uint64_t Score();
    uint64_t ScoreCalculateWith24LevelBuildings(uint64_t score) const { return score + Building24LevelScore; }
    // The score with the heroes' shares of it.
    uint64_t ScoreCalculateWhithHeroes(double population) const;
    uint64_t ScoreCalculateWithCheats(uint64_t score) const { return score + _cheatsScore; }
    // True when no cell has a group; every cell refreshes its group on the way.
    bool CheckGameOver();
    // Unless the game is over: the game-over test again, and the no-moves entry when no
    // group is left.
    void CheckGameOver2();
    // The no-moves entry: before the tutorial's gift a shuffle; else the no-moves popup,
    // unless the tournament waits for its claim (its end then takes the game over).
    void GameOverDialog();

    // ---- The end of a game (BoardGameOver.cpp) --------------------------------------------

    // The player gave up in the no-moves dialog: GameFinished, ResetGameNothigMatch, the
    // windows, OnGameRetry; taps stay blocked until the next game has been filled.
    void GameOver();
    // The player restarted (or the tournament's end or the prestige reset ended the game):
    // as GameOver, with RestartInProgress set and ResetGameManually in place of
    // ResetGameNothigMatch, raised only while the tournament does not wait for its claim.
    void GameOverManually();
    // After the report: the tournament result while the tournament waits for its claim, else
    // the immediate promotion, the confetti and the results window; last OnGameRetry.
    void SwipeCellsDownComplete();
    // The reached promotion of the player's league: today's score at the league's promotion
    // score or more, and online.
    static bool IsPromotionDue();
    // The restart dialog: its yes ends the game (GameOverManually), its no tests the board again.
    void RetryDialog();
    // DropCellsOnTrashStarting, then every piece falls 15.4 units below its cell and goes back
    // to the pool; when the last cell's piece has gone (at once when that cell is empty) the
    // confetti stops and the hero choice opens, or, before the first game after the
    // tutorials, the last tutorial level loads.
    void Clear();
    // The tournament result's continuation: the board is cleared, unless it was cleared
    // already for this ended game (the results' close did it); a window still stacked is logged.
    void OpenHeroesChoose();
    // The tutorial tournament has ended: the game is over, OnGameRetry, the board is cleared.
    void GameOverAfterTutorialTournament();
    // Every piece falls away as in Clear, with complete when the last cell's piece has gone
    // and no event; taps blocked.
    void SwipeCellsDown(std::function<void()> complete);
    // The high-level popup may be offered: no dealer due, no window, no popup, no dealer
    // reward running.
    bool CanShowHighLevelOpenedPopup() const;
    // Every cell's glow hides.
    void StopGlowFX();

    // The step being played again after an undo brought a hero already.
    bool IsHeroIntoStory();

    // The cheat window's score.
    void OnCheatsScoreAdded(uint64_t amount) { _cheatsScore += amount; }
    void OnCheatsScoreRemoved(uint64_t amount) { _cheatsScore -= amount; }

    // ---- Undo -----------------------------------------------------------------------------

    // The undo of a step, called by the saved progress once it has stepped back: each raises
    // UndoStarting with its operation and refuses missing data with a warning. An undone
    // merge is played back by the unmatcher, an undone shuffle trades its pairs back (the
    // shuffle raises OnShuffleStarted, then OnUnShuffleFinished), and an undone destroy lifts
    // the cell's column and brings the piece back; taps are blocked and glows hidden
    // meanwhile, and the end of each settles the board on the step it returns to (UseUndo).
    // Without cells, and when the shuffle's pairs do not fit the board, the board settles at
    // once.
    void UnMatching(const std::shared_ptr<MatchingData>& matchedData,
                    const std::shared_ptr<RepaintData>& repaintData);
    void UnDestroy(const std::shared_ptr<CellData>& cellData);
    void UndoShuffle(const IndexMap& shuffleData);
    // Whether an undo can be played on the board now: it has no cells yet, or it is whole,
    // at rest (taps allowed) and no shuffle or un-merge runs. When not, why says what stands
    // in the way.
    bool IsReadyForUndo(std::string* why = nullptr) const;
    // The end of an undo: every piece that differs from the current step's board takes the
    // stored piece (its cell raises ReplaceContentData), then the board settles as an undone
    // step, which saves that step again. A board without cells only saves the step again.
    void UseUndo();

    // ---- Boosters -------------------------------------------------------------------------
    //
    // Destroy and Change mode exclude each other: entering one leaves the other first. While
    // a mode is on the board stands lifted above the blurred screen (the attention layer).

    // The attention layer: IsGlobalAttention and OnAttentionLayerChanged, the board nearer the
    // viewer; unless withoutCancelBlur the blur fades in (or out) and the board and the given
    // button move to the "Popup" layer (or back to "Default"); with withoutCancelBlur only
    // the button goes back to "Default".
    void SetAttentionLayer(bool state, engine::GameObject* button, bool withoutCancelBlur,
                           bool withoutCancelButton);
    // The light form: OnAttentionLayerChanged, the depth and the board's layer, without the
    // blur, a button or IsGlobalAttention.
    void SetAttentionLayer(bool state);
    // Enters Destroy mode (leaving Change mode first) or leaves it with the game-over recheck;
    // DestroyAttentionChanged with the new value.
    void DestroyAttentionToggle();
    // Leaves Destroy mode; with withoutCheck the blur and the board's layer stay and no
    // game-over recheck runs.
    void CancelDestroy(bool withoutCheck);
    // Every cell but the given one (every cell with none) leaves its destroy state, every
    // cell regroups, and Destroy mode ends.
    void DestroyCancel(Cell* cell);
    // Leaves either mode at once, without the pieces' animations or a game-over recheck;
    // nothing at all when neither is on.
    void AttentionCancelFast();
    // Enters Change mode (leaving Destroy mode first) or leaves it with the game-over recheck.
    void ChangeAttentionToggle();
    // The cell under the first touch (or the held mouse), by a ray from the main camera; none
    // without a main camera or when the nearest object hit is not a cell.
    Cell* MakeRayCast() const;
    // Change mode's drag pick: while the first touch is held, a cell under it is tapped; with a
    // first cell chosen, only a cell that is neither that one nor the one of the last frame.
    void Update() override;
    // The Change pick: a second cell must be an orthogonal neighbour of the first.
    bool CanSelectedToChange(const Cell* cell) const;
    // The first pick is kept; the second asks for confirmation, whose yes swaps the two pieces.
    void SetCellToChange(Cell* cell);
    // The first pick's piece and the second's trade places; the swap is committed as a step of
    // its own (operation Change, the pair in the step's shuffle pairs) and reported. Refused
    // (Change mode left) when the Change wallet cannot pay for it.
    void UsingChange(Cell* second);
    void CancelChange(bool withoutCheck, Cell* cell);
    // The Shuffle booster (and the automatic shuffle): taps blocked, glows hidden, then
    // OnShuffleStarted and the animator's shuffle, with the given pairs or, with none, the
    // pairs of a shuffle played again after its undo or random ones; it records its pairs in
    // the step, and at its end OnShuffleFinished and the settle stage, which commits and
    // reports the step. Refused with a warning, nothing changed, while a shuffle runs or
    // when the given pairs do not fit the board.
    void Shuffle(const IndexMap* shuffleData = nullptr);
    // The board's shuffle animator (added when missing).
    ShuffleAnimation* Animator();
    // The undo of a swap: the two pieces trade places back, then the board settles (UseUndo).
    void UndoChange(const IndexMap& pair);

    // ---- The idle hint --------------------------------------------------------------------
    //
    // Once the game has loaded, a countdown of RemoteData.delayForAwakeBoardAnim seconds runs
    // on the global tick and starts again at every settled step; when it ends on an idle board
    // the largest group shakes cell by cell, 0.12 s apart. A merge or a change of the attention
    // layer ends the shake at once.

    // Nothing stacked, no attention layer or mode, the game on, no shuffle, no merge begun
    // during a hint, taps allowed.
    bool CanShowAwakeAnim() const;
    // The running countdown is set to the seconds (a lesson keeps the board still while the
    // finger points); the next settled step sets it back to its usual length.
    void SetAwakeTimerSeconds(float seconds);
    // Ends a running shake (if one was started), then onComplete.
    void CancelAwakeFx(std::function<void()> onComplete);
    // The cells shaking now, in their order.
    const std::vector<engine::Ref<Cell>>& AwakeAnimatedCells() const { return _nowAnimateCells; }

    // The next settled step is the game's first: true from construction and from every game
    // start until that step.
    bool FirstStepPending() const { return _firstStep; }
    uint64_t CheatsScore() const { return _cheatsScore; }
    // The HUD's Destroy and Change buttons (none before the HUD exists).
    engine::GameObject* DestroyButtonObject() const;
    engine::GameObject* ChangeButtonObject() const;

protected:
    void OnDestroy() override;

private:
    friend class Marvolt::Brickmoor::Cell;
    // The one writer of the phase.
    static void EnterPhase(BoardPhase phase) { CanTap.phase_ = phase; }

    // Both endings; manually for GameOverManually.
    void EndGame(bool manually);
    // The fall of Clear and SwipeCellsDown.
    void DropAllPieces(std::function<void()> lastGone);
    // The end of Clear's fall.
    void Retry();

    void TurnHeroesIntoBuilds(bool fromUndo);
    void AddCell(int x, int y);
    void AddAdapters(int column);
    void CellsChangeFinish();
    // Each cell learns its neighbours (after every fill).
    void LinkCells();
    // The flags of a game in play, then GameStarting (NewGame) and NewGameStarting.
    void BeginNewGame();
    // The pool deals a new board; FillNewBoardComplete once the last piece has landed.
    void DealNewBoard();
    void FillNewBoardComplete();
    void FillLastBoardComplete();
    // A saved board that could not be restored: its progress files go and a new game starts.
    void FillBoardFailed();
    static engine::Routine ResumeGame(engine::Ref<Board> self, std::shared_ptr<BoardData> saved);
    // The reward monolog of a level-24 building; then, once it has closed however it closed,
    // taps are blocked, the building is cleared, and the continuation runs.
    void ShowBuilding24Monolog(Cell* cell, std::function<void()> afterClearingStarted);
    // The rule's refill of a drop, played: the hero's piece, if one was rolled, into the
    // first cell, the pool's tiles into the others, in the rule's order.
    void PlayRefill(const Marvolt::Brickmoor::Rules::Refill& refill);

    void Cell_BuildDestoryAttention(const Marvolt::Brickmoor::BuildDestroyEventArgs& args);
    void Cell_BuildDestroyStart(const Marvolt::Brickmoor::BuildDestroyEventArgs& args);
    void Cell_BuildDestroyComplete(const Marvolt::Brickmoor::BuildDestroyEventArgs& args);
    void Cell_BuildDestroyCancel(const Marvolt::Brickmoor::BuildDestroyEventArgs& args);
    void Cell_24LevelBuildingDestroyed();
    void Cell_SelectedForDestroy(Cell& picked);
    void Unhook();
    // Every cell leaves its destroy (or change) state and regroups, then the groups refresh;
    // check runs the game-over recheck once.
    void LeaveMode(bool change, bool check);
    // The swap's two moves; done runs when the second piece has landed.
    void SwapPieces(Cell* first, Cell* second, std::function<void()> done);

    void OnBoardStepComplete();
    void StartAwakeTimer();
    void OnAwakeTimerComplete();
    void MakeAwakeAnim();
    void StopAwakeAnim();
    static engine::Routine AwakeAnimRoutine(engine::Ref<Board> self, float seconds);

    // The next settled step is the game's first.
    bool _firstStep = true;
    // The board has been cleared since the game ended.
    bool clearedSinceGameOver_ = false;
    uint64_t _cheatsScore = 0;
    std::vector<engine::Ref<Cell>> _changeCells;
    bool _changeInProgress = false;
    // The cell under the finger in the last frame of the drag pick.
    engine::Ref<Cell> _raycastCell;
    std::vector<engine::Ref<Cell>> _nowAnimateCells;
    std::unique_ptr<Marvolt::TickTimer> _awakeAnimTimer;
    engine::RoutineHandle _awakeAnimRoutine;
    bool _awakeAnimStarted = false;
    Marvolt::HandlerId awakeStepHandler_ = 0, awakeMatchingHandler_ = 0, awakeLayerHandler_ = 0;
    bool created_ = false;
    Marvolt::HandlerId cheatAddHandler_ = 0, cheatRemoveHandler_ = 0;
    Marvolt::HandlerId destroyAttentionHandler_ = 0, destroyStartHandler_ = 0, destroyCompleteHandler_ = 0,
                       destroyCancelHandler_ = 0, cleared24Handler_ = 0;
};
