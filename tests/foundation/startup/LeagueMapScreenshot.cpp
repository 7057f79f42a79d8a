// The league map over the game scene in a window, opened from the tournament window's plate
// with the player in league 3 (first in Bootcamp, fourth in Antiquity): the current Middle
// Ages plate with its gold stroke, its frame in its colour and its orange sign, the locked
// plate above it darkened under its gold lock; scrolled down to Bootcamp, the two completed plates on green
// signs with their gold medals and places inked, Bootcamp's crown; the back button leads back to the
// tournament window.
//
//   league_map_screenshot FILE.png    (FILE-completed.png; needs a display: xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TimeManager.h"
#include "foundation/startup/GameSceneWindow.h"
#include "foundation/startup/OnlineLeague.h"
#include "foundation/startup/OnlineTournament.h"
#include "store/StoreScroll.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tournament/LeaderboardHeaderListView.h"
#include "tournament/LeagueMap.h"
#include "tournament/MapLeagueContent.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/Tournament.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/Tutorial.h"
#include "ui/MenuManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;

namespace {

// These tests take colour channels on a scale up to 255 and leave room for shading, so they
// overlap: a pixel of 230, 150, 50 passes both Gold and Orange. Each check therefore relies on
// where its box lies as much as on the colour.
bool Gold(const Rgb& p) { return p[0] > 190 && p[1] > 130 && p[2] < 120 && p[0] > p[2] + 90; }
bool Orange(const Rgb& p) { return p[0] > 200 && p[1] > 110 && p[1] < 190 && p[2] < 90; }
bool Green(const Rgb& p) { return p[1] > 150 && p[0] < 150 && p[2] < 140 && p[1] > p[0] + 40; }
// The frame of a locked league, darkened.
bool Dim(const Rgb& p) { return std::max({p[0], p[1], p[2]}) < 110; }
// Ink bounds each channel separately, looser in red than in blue, so dark brown lettering counts
// as well as black.
bool Ink(const Rgb& p) { return p[0] < 120 && p[1] < 100 && p[2] < 90; }
bool White(const Rgb& p) { return p[0] > 225 && p[1] > 225 && p[2] > 225; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "league_map_screenshot", 5))
        return rc;
    // The argument is read only after StartWindowTest has returned 0; a nonzero result has already
    // ended the run with that code.
    const std::string path = argv[1];
    const std::string completedPath = testing_support::Beside(path, "-completed");
    Checker check;

    const auto server = startup_testing::ServeNetworkTime();
    engine::Camera* cam = startup_testing::StartGameSceneOnline(check);
    if (!cam)
        return 1;
    // Ends a run that cannot go on once the scene is up, and returns 1 so that a failing step can
    // be written as return stop().
    auto stop = [] {
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
        return 1;
    };
    // League 3, after first place in Bootcamp and fourth in Antiquity.
    startup_testing::RunningTournament(LeagueType::Medieval, 5);
    // Two places stand for two finished leagues, entries 0 and 1 of the map's list, which leaves
    // entry 2 as the current league and entry 3 as the first locked one.
    Tournament::Instance().SetCompletedTournamentPlaceList({1, 4});

    WindowManager::Open(WindowID::TournamentCurrentInfo, nullptr);
    engine::Engine::Run(120);
    // Each lookup yields null if the one before it did, so the single test of plate below covers a
    // missing window, tab view or tab.
    auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
    TabGlobalItemView* tab = window && window->TabView() ? window->TabView()->TabGlobal() : nullptr;
    LeaderboardHeaderListView* plate = tab ? tab->LeaderBoardHeader() : nullptr;
    check.Expect(plate && plate->MapButton && plate->MapButton->gameObject()->activeInHierarchy(),
                 "the league plate shows its map button");
    if (!plate || !plate->MapButton)
        return stop();
    // The click handler is invoked directly, so the button's place on the screen plays no part in
    // this step.
    plate->MapButton->OnClick.SafeInvoke();
    engine::Engine::Run(90);
    auto* map = MenuManager::Get<LeagueMap>(MenuID::LeagueMap);
    // An open map is not enough: the window stack must also be empty, which shows that the
    // tournament window went away and is not merely covered.
    check.Expect(map && MenuManager::IsOpen(MenuID::LeagueMap) && WindowManager::IsStackEmpty(),
                 "the map has opened in the window's place");
    // The list's size is settled here because entries 0 to 3 are indexed below without further
    // tests.
    if (!map || map->LeaguesContentList.size() != 6)
        return stop();

    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return stop();
    // Gives the percentage of a box's pixels that the colour test accepts. The box is centred on a
    // world point and reaches half the width and height to each side: 120 accepted pixels in a box
    // of 40 by 10 give 30. The lower bound of 1 on the area keeps a box without pixels from
    // dividing by zero.
    auto share = [&](const Image& image, engine::Vector3 at, float halfWidth, float halfHeight, auto accept) {
        const Image::Box box = image.BoxOf(*cam, at, halfWidth, halfHeight);
        const int area = std::max(1, (box[2] - box[0]) * (box[3] - box[1]));
        return 100.0 * image.Count(box, accept) / area;
    };
    // The measured percentage goes into the message, so a failure shows how far it was from its
    // threshold.
    auto report = [&](bool ok, const std::string& what, double percent) {
        check.Expect(ok, what + " (" + std::to_string(percent) + " %)");
    };
    MapLeagueContent* current = map->LeaguesContentList[2].get();
    MapLeagueContent* locked = map->LeaguesContentList[3].get();
    // The strip measured here is 6 units wide but only 0.1 high, laid along the stroke 2.62 above
    // its centre. A change to the plate's height or scale moves the stroke out of it.
    const engine::Vector3 frameEdge =
        current->FrameStroke->transform()->position() + engine::Vector3{0, 2.62f, 0};
    double p = share(shot, frameEdge, 3.0f, 0.05f, Gold);
    report(p > 30, "the current plate's gold stroke", p);
    p = share(shot, current->LeaguePlate->transform()->position() + engine::Vector3{1.8f, -0.55f, 0}, 0.2f,
              0.1f, Orange);
    report(p > 50, "the current league's orange sign", p);
    // Thin letters fill little of their box, so 5 % is enough here, where the plain patch of the
    // sign above must pass 50 %.
    p = share(shot, current->LeagueName->transform()->position(), 1.2f, 0.2f, White);
    report(p > 5, "the league's name in white on the sign", p);
    p = share(shot, locked->FrameSprite->transform()->position() + engine::Vector3{0, 2.33f, 0}, 3.0f, 0.05f,
              Dim);
    report(p > 50, "the locked plate's darkened frame", p);
    // The same strip as on the locked plate, with the opposite demand: over 50 % dark there, under
    // 10 % here. Together they show that the darkening comes with the lock and is not the frame's
    // usual look.
    p = share(shot, current->FrameSprite->transform()->position() + engine::Vector3{0, 2.33f, 0}, 3.0f, 0.05f,
              Dim);
    report(p < 10, "the current plate's frame in its colour", p);
    p = share(shot, locked->LockAnimation->position() + engine::Vector3{0, -0.2f, 0}, 0.45f, 0.3f, Gold);
    report(p > 40, "the gold lock over the locked plate", p);
    p = share(shot, map->ButtonBack->transform()->position() + engine::Vector3{1.4f, 0, 0}, 0.15f, 0.3f,
              Green);
    report(p > 50, "the green back button", p);

    // Down to Bootcamp: the completed plates.
    map->Scroll->SetValue(1);
    // The frames run before any position is read, since the boxes below follow the plates'
    // transforms; positions taken before the scroll would point at where the plates used to be.
    engine::Engine::Run(5);
    Image completed;
    if (!testing_support::DrawAndReadFrame(completedPath.c_str(), completed, check))
        return stop();
    const char* names[] = {"Bootcamp", "Antiquity"};
    for (int i = 0; i < 2; ++i) {
        // The names above follow the list's order, so entry 0 is Bootcamp and entry 1 Antiquity.
        // The sign is sampled at the same offset as the current league's, where green now has to
        // replace orange.
        MapLeagueContent* done = map->LeaguesContentList[static_cast<size_t>(i)].get();
        const std::string name = names[i];
        p = share(completed, done->LeaguePlate->transform()->position() + engine::Vector3{1.8f, -0.55f, 0},
                  0.2f, 0.1f, Green);
        report(p > 50, name + "'s green sign", p);
        p = share(completed, done->Medal->position() + engine::Vector3{0, -0.69f, 0}, 0.3f, 0.04f, Gold);
        report(p > 40, name + "'s gold medal", p);
        p = share(completed, done->CompletePosition->transform()->position(), 0.2f, 0.25f, Ink);
        report(p > 8, name + "'s place \"" + done->CompletePosition->TextValue() + "\" inked on the medal",
               p);
    }
    // Only entry 0 is measured for a crown, as its place is 1 while Antiquity's is 4.
    p = share(completed, map->LeaguesContentList[0]->RankCrown->transform()->position(), 0.3f, 0.1f, Gold);
    report(p > 40, "Bootcamp's gold crown of a first place", p);

    map->ButtonBack->OnClick.SafeInvoke();
    engine::Engine::Run(120);
    // Both halves are needed: the map must be closed and the tournament window must be the opened
    // one.
    check.Expect(!MenuManager::IsOpen(MenuID::LeagueMap) &&
                     WindowManager::Opened() == WindowID::TournamentCurrentInfo,
                 "back leads to the tournament window again");

    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures ? "league map test FAILED" : "league map test passed");
    // Failed checks are gathered and do not end the run, so the exit code is settled only here,
    // after the same shutdown order as in stop.
    return check.failures ? 1 : 0;
}
