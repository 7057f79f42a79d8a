#include "tutorials/FirstRunStandIn.h"

#include "engine/Log.h"
#include "tutorials/Tutorial.h"

namespace Marvolt::Brickmoor::Tutorials::FirstRunStandIn {

namespace {
// The tutorial tournament's last step: the league map has opened.
constexpr int LastTournamentStep = 6;
} // namespace

void Finish() {
    if (Tutorial::IsCompleted())
        return;
    // The end of the tutorial tournament.
    if (Tutorial::TournamentFlag() < LastTournamentStep)
        Tutorial::SetTournamentFlag(LastTournamentStep);
    Tutorial::SetIsGiftGiven(true);
    // The end of the last tutorial level.
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    Tutorial::SetIsCompleted(true);
    Tutorial::SetIsTournamentComplete(true);
    engine::Log::Info("The first run is complete: later games play by the full rules");
    Tutorial::Instance().OnCompleted();
}

void FinishUnfinishedFirstRun() {
    if (Tutorial::SwipeCompleted() && !Tutorial::AfterComics() && !Tutorial::IsCompleted())
        Finish();
}

} // namespace Marvolt::Brickmoor::Tutorials::FirstRunStandIn
