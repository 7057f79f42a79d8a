#pragma once
// The content pool: the board's pieces while they are off the board, and the spawn caps that
// decide which new tiles are dealt. There are 16 pieces in all, one per cell: a piece that
// leaves the board comes back here, reset, and every refill takes one out again. The pool
// object sits above the board; new pieces start from its height.

#include "common/Index.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/SingletonBehaviour.h"

#include <memory>
#include <vector>

class Content;
class ContentData;
namespace Marvolt::Brickmoor {
class Cell;
}

class PoolContent : public Marvolt::SingletonBehaviour<PoolContent> {
public:
    using Cell = Marvolt::Brickmoor::Cell;

    // Number of tile colours that may be dealt: 2 (Green, Yellow) or 3 (also White).
    static inline int MaxType = 2;
    // Exclusive upper bound of a new tile's level: levels 1 .. MaxLevel - 1 are dealt.
    static inline int MaxLevel = 2;
    // The distance between two rows of the board.
    static constexpr float RowDistance = 3.64f;

    // The pool object's world position.
    static engine::Vector3 Position();
    // True when no piece is pooled; then "Pool content is empty" is logged.
    static bool IsEmpty();
    static int Count();

    // Takes a piece back: under the pool, on the stack, reset, at the pool's position.
    static void SetContent(Content* content);
    // Takes the next pooled piece off the stack; null when the pool is empty.
    static Content* TakeContent();
    // A refill: the next pooled piece gets the data, goes into the cell and falls into it from
    // the pool's height above the cell's row. Nothing happens when the pool is empty.
    void GetContent(Cell* cell, const ContentData& contentData);
    // Where a piece leaving the cell heads for: above the cell, at the pool's height plus the
    // cell's row.
    static engine::Vector3 GetSnapingPosition(const Index& index);

private:
    static std::vector<engine::Ref<Content>>& Contents();
};
