/*
 * Repaints only tiles that touch the source cell. Targets() gathers those of the eight neighbours
 * that hold a base type other than the source's, and Repaint() hands that list with the callbacks
 * to RunRepaint().
 */
#include "heroes/RepaintAround.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_near_tile_convert";
}

std::string RepaintAround::Description() const {
    return Format(kDescription, std::to_string(spawnProbability));
}

SkillDescription RepaintAround::GetNextLevelSkillDescription(const Values& next) const {
    if (next.empty() || next[0] == spawnProbability)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(spawnProbability, next[0]))};
}

std::vector<IBoardCell*> RepaintAround::Targets(IBoardCell& cell, IRepaintBoard& board) const {
    std::vector<IBoardCell*> targets;
    if (!cell.HasContent() || !IsBaseType(cell.ContentType()))
        return targets;
    const Index& at = cell.CellIndex();
    // The indices are taken without regard to the board's edges, so a corner cell also yields some
    // that lie outside.
    const Index around[] = {at.UpperLeft(), at.Upper(),      at.UpperRight(), at.Left(),
                            at.Right(),     at.BottomLeft(), at.Lower(),      at.BottomRight()};
    for (const Index& index : around) {
        IBoardCell* neighbour = board.GetCell(index);
        // The null test drops positions without a cell; a neighbour of the source's own type is
        // left out because repainting it would change nothing.
        if (neighbour && neighbour->HasContent() && IsBaseType(neighbour->ContentType()) &&
            neighbour->ContentType() != cell.ContentType())
            targets.push_back(neighbour);
    }
    return targets;
}

void RepaintAround::Repaint(IBoardCell& cell, IRepaintBoard& board, OnStart onStart, OnComplete onComplete,
                            OnFailed onFailed, bool fromUndo) {
    RunRepaint(cell, board, Targets(cell, board), std::move(onStart), std::move(onComplete),
               std::move(onFailed), fromUndo);
}
