/*
 * Picks the tiles for a board-wide repaint and hands them to RunRepaint() along with the caller's
 * callbacks. Targets() does the choosing and changes nothing on the board itself.
 */
#include "heroes/RepaintAll.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_all_tile_convert";
}

std::string RepaintAll::Description() const { return Format(kDescription, std::to_string(spawnProbability)); }

SkillDescription RepaintAll::GetNextLevelSkillDescription(const Values& next) const {
    // An empty list or an unchanged chance gives the plain text, without a bracketed next value.
    if (next.empty() || next[0] == spawnProbability)
        return GetCurrentLevelSkillDescription();
    return {SkillType(), Format(kDescription, ChangedValue(spawnProbability, next[0]))};
}

std::vector<IBoardCell*> RepaintAll::Targets(IBoardCell& cell, IRepaintBoard& board) const {
    std::vector<IBoardCell*> targets;
    // A source that is empty or not of a base type has no colour to give, so nothing is targeted.
    if (!cell.HasContent() || !IsBaseType(cell.ContentType()))
        return targets;
    for (IBoardCell* other : board.Cells())
        if (other && other != &cell && other->HasContent() && IsBaseType(other->ContentType()) &&
            other->ContentType() != cell.ContentType())
            targets.push_back(other);
    return targets;
}

void RepaintAll::Repaint(IBoardCell& cell, IRepaintBoard& board, OnStart onStart, OnComplete onComplete,
                         OnFailed onFailed, bool fromUndo) {
    RunRepaint(cell, board, Targets(cell, board), std::move(onStart), std::move(onComplete),
               std::move(onFailed), fromUndo);
}
