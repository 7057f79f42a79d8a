/*
 * Watches the board's merges through one handler, which Run adds and StopListening removes, with
 * listening_ keeping the two in step.
 */
#include "missions/MakeLevel.h"

#include "board/Board.h"

namespace Missions {

MakeLevel::MakeLevel(int targetLevel, ::Missions::Difficulty difficulty)
    : targetLevel(targetLevel), currentLevel(0), difficulty(difficulty) {}

std::string MakeLevel::Description() const {
    return Text("mission_description_make_level", {std::to_string(targetLevel)});
}
std::string MakeLevel::TechDescription() const {
    return EnglishText("mission_description_make_level", {std::to_string(targetLevel)});
}

void MakeLevel::Run() {
    if (IsComplete() || IsFinished || listening_)
        return;
    listening_ = true;
    Board::MatchingComplete().Add(
        [this](const MatchingCompleteEventArgs& args) {
            currentLevel = args.Level;
            // Only an exact hit counts: with target 5, a merge to 6 is stored but does not
            // complete the mission.
            if (currentLevel == targetLevel)
                Complete();
        },
        this);
}

void MakeLevel::Complete() {
    Mission::Complete();
    StopListening();
}

void MakeLevel::Reset() {
    Mission::Reset();
    currentLevel = 0;
}

// ForceComplete gets here twice, through Complete and directly; the flag makes the second call do
// nothing.
void MakeLevel::StopListening() {
    if (!listening_)
        return;
    listening_ = false;
    Board::MatchingComplete().RemoveOwner(this);
}

} // namespace Missions
