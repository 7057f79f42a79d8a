// The game screen in a window after the daily tournament has completed: the player stood
// third in a Quella table, the tournament's time ran out while a game was played online (the
// network time from the loopback time server), and the HUD's rank button, which read "-"
// before, reads "#3": its white digits are drawn on the plate where its label stands.
//
//   tournament_rank_screenshot FILE.png    (FILE-before.png is the HUD before the end;
//                                           needs a display: run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TimeManager.h"
#include "foundation/startup/GameSceneWindow.h"
#include "foundation/startup/OnlineLeague.h"
#include "screens/UISideGameplay.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tournament/RankButtonIndicator.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"

#include <chrono>
#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

bool White(const Rgb& p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "tournament_rank_screenshot", 13))
        return rc;
    const std::string framePath = argv[1];
    const std::string beforePath = framePath.substr(0, framePath.rfind('.')) + "-before.png";
    Checker check;
    using namespace std::chrono_literals;
    using Marvolt::Brickmoor::Tutorials::Tutorial;

    // Online: the network time comes from the loopback time server.
    const auto server = startup_testing::ServeNetworkTime();

    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Marvolt::TimeManager::CheckDateTimeDistinction();
    Marvolt::MainThreadHelper::WaitForActions(30s);
    engine::Engine::Run(2);
    check.Expect(Marvolt::Brickmoor::App::Application::CheckInternetConnection(),
                 "the game is online with the network time known");

    UISideGameplay* hud = UISideGameplay::Instance();
    RankButtonIndicator* rank = hud ? hud->RankButton.get() : nullptr;
    check.Expect(rank != nullptr, "the HUD has its rank button");
    if (!rank)
        return 1;

    // A Quella table, the player third, today's tournament running.
    Tutorial::SetIsGiftGiven(true);
    Tutorial::SetIsTournamentComplete(true);
    Tutorial::SetIsCompleted(true);
    RestLeaderboard::Instance().CreateTutorialData();
    RestLeaderboard::Instance().CreateFirstData(false);
    startup_testing::PlayerAtPlace(3);
    Tournament& tournament = Tournament::Instance();
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - 12h);
    tournament.StartTimer();
    rank->Show();
    engine::Engine::Run(10);
    check.Expect(rank->text->TextValue() == "-",
                 "before the end the button reads \"-\": " + rank->text->TextValue());
    Image before;
    if (!testing_support::DrawAndReadFrame(beforePath.c_str(), before, check))
        return 1;

    // Its time runs out during the game (the countdown itself is checked on the stepped clock
    // of the unit tests): the end is taken at once, online, with the board in play.
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - 24h - 1s);
    engine::Engine::Run(10);
    check.Expect(tournament.IsTournamentComplete() && tournament.RankInLastTournament() == 3,
                 "the tournament completed at rank " + std::to_string(tournament.RankInLastTournament()));
    check.Expect(rank->text->TextValue() == "#3", "the button reads \"#3\": " + rank->text->TextValue());

    Image frame;
    if (!testing_support::DrawAndReadFrame(framePath.c_str(), frame, check))
        return 1;
    const engine::Vector3 labelAt = rank->text->transform()->position();
    const auto box = frame.BoxOf(*cam, labelAt, 0.45f, 0.35f);
    const int inkBefore = before.Count(box, White);
    const int inkAfter = frame.Count(box, White);
    check.Expect(inkAfter > 20,
                 "the label's digits are drawn in white (" + std::to_string(inkAfter) + " pixels)");
    check.Expect(inkAfter > inkBefore * 2, "\"#3\" carries more ink than \"-\" did (" +
                                               std::to_string(inkBefore) + " -> " + std::to_string(inkAfter) +
                                               " white pixels)");
    const int panelInk = frame.Count(frame.BoxOf(*cam, rank->transform()->position(), 0.9f, 0.5f), White);
    check.Expect(panelInk - inkAfter < inkAfter,
                 "the white ink stands on the label, not elsewhere on the plate (" +
                     std::to_string(panelInk) + " on the plate)");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "The rank button does not show the tournament's final place."
                                       : "The rank button shows the tournament's final place, #3.");
    return check.failures ? 1 : 0;
}
