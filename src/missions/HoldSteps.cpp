/*
 * Keeps the step count of the current game by listening to game starts, finished steps and undos
 * between Run and Unsubscribe, with this mission as the handlers' owner.
 */
#include "missions/HoldSteps.h"

#include "board/Board.h"

#include <algorithm>

namespace Missions {

std::string HoldSteps::Description() const {
    return Text("mission_description_hold_steps_count", {std::to_string(_totalCount)});
}
std::string HoldSteps::TechDescription() const {
    return EnglishText("mission_description_hold_steps_count", {std::to_string(_totalCount)});
}

void HoldSteps::Run() {
    if (!StartListening())
        return;
    Board::GameStart().Add(
        [this](Board&, const GameStartEventArgs& args) {
            // Any start other than a new game leaves the count as it is.
            if (args.startGameType != StartGameType::New)
                return;
            SetCount(_currentCount, 0);
            Update();
        },
        this);
    Board::StepComplete().Add(
        [this](const StepEventArgs& args) {
            if (!args.FromUndo && !args.FirstStep)
                CountOne();
        },
        this);
    Board::UndoStarting().Add(
        [this](Board&, const UndoEventArgs&) {
            // The floor keeps an undo at 0 from going negative: 3 becomes 2, 0 stays 0.
            SetCount(_currentCount, std::max(0, _currentCount - 1));
            Update();
        },
        this);
}

// Has to match the three events Run adds to.
void HoldSteps::Unsubscribe() {
    Board::GameStart().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    Board::UndoStarting().RemoveOwner(this);
}

} // namespace Missions
