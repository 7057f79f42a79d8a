#pragma once
// The player's way on through the tournament window in the tests of flows that pass it.

#include "tournament/WindowCurrentTournamentInfo.h"
#include "ui/ViewState.h"
#include "ui/WindowManager.h"

namespace tournament_testing {

// Taps the tournament window's continue button when it is on top, open and its table filled.
inline void ContinueOnTheTournamentWindow() {
    auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
    if (window && WindowManager::Opened() == WindowID::TournamentCurrentInfo &&
        window->state == ViewState::Open && window->CanCloseOpen())
        window->ContinueButtonOnClick();
}

} // namespace tournament_testing
