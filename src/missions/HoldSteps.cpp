#include "missions/HoldSteps.h"

#include "board/Board.h"

#include <algorithm>

namespace Missions {

HoldSteps::HoldSteps(int totalCount, Missions::Difficulty difficulty)
    : _totalCount(totalCount), _currentCount(0), _difficulty(difficulty) {
    Progress = std::make_shared<Missions::Progress>(0, totalCount, 0);
}

std::string HoldSteps::Description() const {
    return Text("mission_description_hold_steps_count", {std::to_string(_totalCount)});
}
std::string HoldSteps::TechDescription() const {
    return EnglishText("mission_description_hold_steps_count", {std::to_string(_totalCount)});
}

void HoldSteps::Run() {
    if (IsComplete() || IsFinished || listening_)
        return;
    listening_ = true;
    Board::GameStart().Add(
        [this](Board&, const GameStartEventArgs& args) {
            if (args.startGameType != StartGameType::New)
                return;
            SetCount(_currentCount, 0);
            Update();
        },
        this);
    Board::StepComplete().Add(
        [this](const StepEventArgs& args) {
            if (args.FromUndo || args.FirstStep)
                return;
            SetCount(_currentCount, _currentCount + 1);
            Update();
            if (_currentCount >= _totalCount)
                Complete();
        },
        this);
    Board::UndoStarting().Add(
        [this](Board&, const UndoEventArgs&) {
            SetCount(_currentCount, std::max(0, _currentCount - 1));
            Update();
        },
        this);
}

void HoldSteps::Complete() {
    Mission::Complete();
    StopListening();
}

void HoldSteps::Reset() {
    Mission::Reset();
    SetCount(_currentCount, 0);
}

void HoldSteps::StopListening() {
    if (!listening_)
        return;
    listening_ = false;
    Board::GameStart().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    Board::UndoStarting().RemoveOwner(this);
}

} // namespace Missions
