#pragma once
// The window tests of the tournament's screens: the game scene started online (the caller
// keeps the time server of ServeNetworkTime) for a player past the tutorials, and a running
// tournament 12 hours in with the player at a place of a league.

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "foundation/Application.h"
#include "foundation/TimeManager.h"
#include "foundation/startup/GameSceneWindow.h"
#include "foundation/startup/OnlineLeague.h"
#include "support/WindowPicture.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"

#include <chrono>

namespace startup_testing {

// The game scene with its first board at rest, online; its camera, or null (a failure
// noted, the engine stopped and reset).
inline engine::Camera* StartGameSceneOnline(testing_support::Checker& check) {
    PastTheTutorials();
    engine::Camera* camera = StartGameScene(check);
    if (!camera)
        return nullptr;
    check.Expect(FetchNetworkTime([] { engine::Engine::Run(1); }), "the network time is fetched");
    engine::Engine::Run(2);
    check.Expect(Marvolt::Brickmoor::App::Application::CheckInternetConnection(), "the game is online");
    return camera;
}

// The tutorial tournament's table, then the first league's, moved to the league, with the
// player at the place and the tournament 12 hours in.
inline void RunningTournament(LeagueType league, int place) {
    using namespace std::chrono_literals;
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    Tutorial::SetIsGiftGiven(true);
    Tutorial::SetIsTournamentComplete(true);
    Tutorial::SetIsCompleted(true);
    RestLeaderboard& leagues = RestLeaderboard::Instance();
    leagues.CreateTutorialData();
    leagues.CreateFirstData(false);
    leagues.Data().PlayerToday->LeagueType = league;
    PlayerAtPlace(place);
    Tournament& tournament = Tournament::Instance();
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - 12h);
    tournament.StartTimer();
}

} // namespace startup_testing
