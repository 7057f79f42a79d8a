#pragma once
// The content pool: the board's pieces while they are off the board, and the spawn caps that
// decide which new tiles are dealt. There are 16 pieces in all, one per cell, made once at
// start-up from the piece template: a piece that leaves the board comes back here, reset,
// and every refill, un-merge and new board takes one out again. The pool object sits above
// the board; new pieces start from its height. A refill of a step played again after an
// undo drops the pieces that step dropped before.

#include "board/ContentMap.h"
#include "board/SpawnCaps.h"
#include "common/Index.h"
#include "common/LeagueType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Board;
class Content;
class ContentData;
namespace Marvolt::Brickmoor {
class Cell;
}

class PoolContent : public Marvolt::SingletonBehaviour<PoolContent> {
public:
    using Cell = Marvolt::Brickmoor::Cell;
    using Action = std::function<void()>;

    // The pieces the game has.
    static constexpr int ContentsCount = 16;
    // Where the pool object stands once its pieces are made.
    static constexpr engine::Vector3 StartPosition{0, 15.5f, 0};

    // Number of tile colours that may be dealt: 2 (Green, Yellow) or 3 (also White).
    static inline int MaxType = 2;
    // Exclusive upper bound of a new tile's level: levels 1 .. MaxLevel - 1 are dealt.
    static inline int MaxLevel = 2;
    // The debug switch: two colours and the highest level cap once the first moves are made.
    static inline bool EasyMatching = false;
    // The dealer's easy-matching reward is running: two colours only.
    static inline bool EasyMatchingFromDealer = false;
    // The dealer's high-level reward is running: the highest level cap.
    static inline bool HighBuildingFromDealer = false;
    // The distance between two rows of the board.
    static constexpr float RowDistance = 3.64f;

    PoolContent();

    // The pool object's world position.
    static engine::Vector3 Position();
    static void SetPosition(engine::Vector3 position);
    // True when no piece is pooled; then "Pool content is empty" is logged.
    static bool IsEmpty();
    static int Count();

    // The start-up routine: hooks the spawn caps to the move counter (and sets them from its
    // count now, which a resumed game may have set already), puts the pool at its start
    // position and makes the 16 pieces from the template "GameObjects/Content", a frame
    // apart before every third one.
    engine::Routine CreateContents();

    // Takes a piece back: under the pool, on the stack, reset, at the pool's position.
    static void SetContent(Content* content);
    // Takes the next pooled piece off the stack; null when the pool is empty.
    static Content* TakeContent();
    // A refill during a move: the next pooled piece goes into the cell and falls into it from
    // the pool's height above the cell's row. It shows what the step being played dropped
    // into that cell before an undo, else contentData, which the step then records. Nothing
    // happens when the pool is empty.
    void GetContent(Cell* cell, const ContentData& contentData);
    // A merged piece coming back in an un-merge: out of the instigator's cell into its own
    // cell. Nothing is recorded.
    static void GetContent(Cell* cellInstigator, Cell* cell, const ContentData& contentData);
    // Deals a new board: every cell in list order gets a new random piece dropping in from
    // the pool, recorded in the step; complete runs when the last piece dealt has landed.
    static void FillBoard(const std::vector<Cell*>& cells, Action fillBoardComplete);
    // Restores a saved board: every cell gets its stored piece; a cell stored without one
    // gets a new random piece (recorded) and the warning "Bad progress data". When the pool
    // holds fewer pieces than there are cells (or there are no cells) nothing is dealt and
    // failed runs instead, after a warning.
    static void FillBoard(const std::vector<Cell*>& cells, const ContentMap& contentsData, Action complete,
                          Action failed);
    // Where a piece leaving the cell heads for: above the cell, at the pool's height plus the
    // cell's row.
    static engine::Vector3 GetSnapingPosition(const Index& index);

    // Once, when loading completes: a finished game's retry leaves two colours and levels
    // up to 2.
    void OnGameLoad();

    // The caps after a counted move (also 0 at a new game and the restored count after a
    // relaunch).
    static void UpdateCaps(int moves);
    static int EasyMatchingCount() { return _easyMatchingCount; }
    static LeagueType League() { return _leagueType; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<Content>>& Contents();
    // Pops a piece into the cell with the data, placed above the cell at the pool's height.
    static Content* Deal(Cell* cell, const ContentData& data);
    // Starts the drops of the dealt pieces into their cells; complete goes with the last.
    static void DropIn(const std::vector<std::pair<Cell*, Content*>>& dealt, Action complete);
    void OnLeagueChanged();
    static void ResetStatics();

    // The move from which a third colour is dealt outside Quella.
    static inline int _easyMatchingCount = 30;
    static inline LeagueType _leagueType = LeagueType::Bootcamp;

    Marvolt::HandlerId capsHandler_ = 0;
    Marvolt::HandlerId gameStartHandler_ = 0;
    Marvolt::HandlerId leagueHandler_ = 0;
    Marvolt::HandlerId retryHandler_ = 0;
    engine::Ref<Board> board_;
};
