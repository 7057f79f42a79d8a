#pragma once
// What the board's values need of a live board cell: its position, its piece, its merge
// group and the level badge on its piece. The board's Cell implements it; the snapshots and
// the merge groups are built against it.

#include "common/Index.h"

#include <cstdint>
#include <memory>
#include <vector>

class ContentData;
class LevelProgress;

class IBoardCell {
public:
    virtual const Index& CellIndex() const = 0;
    // A new snapshot of the cell's piece, or null when the cell holds none.
    virtual std::shared_ptr<ContentData> CurrentContentData() const = 0;
    virtual bool HasContent() const = 0;
    // The piece's type, merge score and building level; read only when the cell holds a piece.
    virtual int ContentType() const = 0;
    virtual uint32_t ContentScore() const = 0;
    virtual int ContentBuildingLevel() const = 0;
    // The connected cells that merge with this one, this one included; empty when it has no
    // partner.
    virtual std::vector<IBoardCell*> MatchingGroup() = 0;
    virtual void HideLevelIndicator() = 0;
    // Sets the badge's level and progress bar and shows it.
    virtual void ShowLevelIndicator(int level, const LevelProgress& progress) = 0;

protected:
    ~IBoardCell() = default;
};
