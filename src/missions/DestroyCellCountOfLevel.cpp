#include "missions/DestroyCellCountOfLevel.h"

#include "board/BuildDestroyEventArgs.h"
#include "board/Cell.h"

namespace Missions {

using Marvolt::Brickmoor::Cell;

DestroyCellCountOfLevel::DestroyCellCountOfLevel(int totalCount, int level, Missions::Difficulty difficulty)
    : _totalCount(totalCount), _currentCount(0), _level(level), _difficulty(difficulty) {
    Progress = std::make_shared<Missions::Progress>(0, totalCount, 0);
}

std::string DestroyCellCountOfLevel::Description() const {
    return Text("mission_description_destroy_cells_count_of_level",
                {std::to_string(_totalCount), std::to_string(_level)});
}
std::string DestroyCellCountOfLevel::TechDescription() const {
    return EnglishText("mission_description_destroy_cells_count_of_level",
                       {std::to_string(_totalCount), std::to_string(_level)});
}

void DestroyCellCountOfLevel::Run() {
    if (IsComplete() || IsFinished || listening_)
        return;
    listening_ = true;
    Cell::BuildDestroyStart().Add(
        [this](const Marvolt::Brickmoor::BuildDestroyEventArgs& args) {
            Cell* cell = args.cell.get();
            if (!cell || !cell->HasContent() || cell->ContentBuildingLevel() != _level)
                return;
            SetCount(_currentCount, _currentCount + 1);
            Update();
            if (_currentCount >= _totalCount)
                Complete();
        },
        this);
}

void DestroyCellCountOfLevel::Complete() {
    Mission::Complete();
    StopListening();
}

void DestroyCellCountOfLevel::Reset() {
    Mission::Reset();
    SetCount(_currentCount, 0);
}

void DestroyCellCountOfLevel::StopListening() {
    if (!listening_)
        return;
    listening_ = false;
    Cell::BuildDestroyStart().RemoveOwner(this);
}

} // namespace Missions
