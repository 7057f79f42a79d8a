/*
 * Counts pieces of one building level as the board reports their destruction. Run subscribes
 * through the StartListening guard, so a repeated Run does not count a piece twice.
 */
#include "missions/DestroyCellCountOfLevel.h"

#include "board/BuildDestroyEventArgs.h"
#include "board/Cell.h"

namespace Missions {

using Marvolt::Brickmoor::Cell;

std::string DestroyCellCountOfLevel::Description() const {
    return Text("mission_description_destroy_cells_count_of_level",
                {std::to_string(_totalCount), std::to_string(_level)});
}
std::string DestroyCellCountOfLevel::TechDescription() const {
    return EnglishText("mission_description_destroy_cells_count_of_level",
                       {std::to_string(_totalCount), std::to_string(_level)});
}

void DestroyCellCountOfLevel::Run() {
    if (!StartListening())
        return;
    Cell::BuildDestroyStart().Add(
        [this](const Marvolt::Brickmoor::BuildDestroyEventArgs& args) {
            Cell* cell = args.cell.get();
            // A missing or empty cell is skipped before its level is read. The match that reaches
            // the total completes the mission, which removes this handler from within its own
            // call.
            if (cell && cell->HasContent() && cell->ContentBuildingLevel() == _level)
                CountOne();
        },
        this);
}

void DestroyCellCountOfLevel::Unsubscribe() { Cell::BuildDestroyStart().RemoveOwner(this); }

} // namespace Missions
