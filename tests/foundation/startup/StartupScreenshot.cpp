// Starts the game in a window as the executable does, on a new player's data folder, and
// looks at each screen of the start: the splash with the maker's and the publisher's logos,
// the intro comics with their continue button, a mouse click on it, the loading screen with
// the game's logo and the hint panel, and the first playable board with a piece in each of
// its 16 cells.
//
//   startup_screenshot FILE.png     (FILE-splash.png, FILE-comics.png and FILE-loading.png
//                                    are the earlier screens; needs a display: xvfb-run -a)

#include "DailyRewardClaimed.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/GameStartEventArgs.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/LoadingSequence.h"
#include "foundation/startup/PoolTemplates.h"
#include "foundation/startup/SplashScreen.h"
#include "foundation/startup/StartupScenes.h"
#include "support/window/WindowTest.h"
#include "tutorials/NewComics.h"

#include <cstdio>
#include <functional>
#include <string>

using Marvolt::Brickmoor::Cell;
using Marvolt::Brickmoor::SplashScreen;
using Marvolt::Brickmoor::Loading::LoadingSequence;
using Marvolt::Brickmoor::Tutorials::NewComics;
using testing_support::Checker;
using testing_support::Distance;
using testing_support::Image;
using testing_support::Rgb;

namespace {

bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        engine::Engine::Run(1);
    }
    return condition();
}

// Frames for the seconds on the engine's clock: a loaded machine draws fewer frames in them.
void RunFor(double seconds) {
    const double until = engine::Time::realtimeSinceStartup() + seconds;
    while (engine::Time::realtimeSinceStartup() < until)
        engine::Engine::Run(1);
}

// The mean colour of a square of the picture around a world point the camera sees; black
// (with a failure) for a point outside the picture.
Rgb Around(Checker& check, const Image& shot, const engine::Camera& camera, engine::Vector3 world,
           int half = 6) {
    auto [x, y] = shot.PixelOf(camera, world);
    const bool inside = x - half >= 0 && y - half >= 0 && x + half <= shot.width && y + half <= shot.height;
    check.Expect(inside, "a point looked at lies in the picture");
    return inside ? shot.Mean(x - half, y - half, x + half, y + half) : Rgb{0, 0, 0};
}

std::string Named(const std::string& file, const char* stage) {
    return file.substr(0, file.rfind('.')) + "-" + stage + ".png";
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "startup_screenshot", 7))
        return rc;
    const std::string last = argv[1];
    Checker check;
    auto stop = [&check] {
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
        return check.failures ? 1 : 0;
    };

    bool playable = false;
    Board::GameStart().Add(
        [&playable](Board&, const GameStartEventArgs&) { playable = playable || Board::CanTap; });
    // The day's daily reward claimed already: its window does not cover the first board.
    startup_testing::DailyRewardClaimedNow();
    Marvolt::Brickmoor::Startup::InstallGameHooks();
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    Marvolt::Brickmoor::Startup::RegisterScenes();
    engine::SceneManager::LoadScene(Marvolt::Brickmoor::Startup::FirstScene);

    // The splash, a second after launch: both logos stand out of the backdrop.
    RunFor(1.0);
    SplashScreen* splash = SplashScreen::Instance();
    check.Expect(splash && splash->Camera, "the splash runs");
    if (check.failures)
        return stop();
    Image shot;
    const std::string splashFile = Named(last, "splash");
    if (!testing_support::DrawAndReadFrame(splashFile.c_str(), shot, check))
        return 1;
    {
        const engine::Camera& camera = *splash->Camera;
        const Rgb backdrop = shot.Mean(0, 0, 8, 8);
        for (auto* logo : {splash->VornLogo.get(), splash->TesselLogo.get()}) {
            const Rgb mid = Around(check, shot, camera, logo->transform()->position(), 10);
            check.Expect(Distance(mid, backdrop) > 40,
                         logo->gameObject()->name() + " stands out of the splash");
        }
    }

    // The comics of a first start, once their continue button has shown.
    check.Expect(RunUntil([] { return NewComics::Instance() != nullptr; }, 240),
                 "a first start opens the comics");
    if (check.failures)
        return stop();
    RunFor(0.7);
    const std::string comicsFile = Named(last, "comics");
    if (!testing_support::DrawAndReadFrame(comicsFile.c_str(), shot, check))
        return 1;
    NewComics* comics = NewComics::Instance();
    const engine::Camera& splashCamera = *SplashScreen::Instance()->Camera;
    const engine::Vector3 button = comics->_continueButton->transform()->position();
    {
        const Rgb page = Around(check, shot, splashCamera, comics->_pageBg->transform()->position(), 30);
        const Rgb corner = shot.Mean(0, 0, 8, 8);
        check.Expect(Distance(page, corner) > 30, "the comics' page stands over their backdrop");
        const Rgb green = Around(check, shot, splashCamera, button + engine::Vector3{-1.6f, 0, 0}, 4);
        check.Expect(green[1] > green[0] + 30 && green[1] > green[2] + 30, "the continue button is green");
    }

    // A click on the continue button on each of the three pages, each once the button has
    // shown again; the loading screen comes a second after the last.
    engine::Vector3 at = splashCamera.WorldToScreenPoint(button);
    for (int page = 1; page <= 3; ++page) {
        engine::Input::InjectMouseButton(0, true, {at.x, at.y});
        engine::Engine::Run(1);
        engine::Input::InjectMouseButton(0, false, {at.x, at.y});
        if (page < 3)
            RunFor(0.7);
    }
    check.Expect(RunUntil([] { return NewComics::Instance() == nullptr; }, 30),
                 "the click closes the comics");
    check.Expect(RunUntil(
                     [] {
                         LoadingSequence* loading = LoadingSequence::Instance();
                         return loading && loading->Camera && loading->Camera->enabled();
                     },
                     180),
                 "the loading screen takes over");
    if (check.failures)
        return stop();
    RunFor(0.2);
    const std::string loadingFile = Named(last, "loading");
    if (!testing_support::DrawAndReadFrame(loadingFile.c_str(), shot, check))
        return 1;
    if (LoadingSequence* loading = LoadingSequence::Instance()) {
        const engine::Camera& camera = *loading->Camera;
        // The game's name in gold on its logo: many golden pixels within the logo's box.
        const engine::Vector3 logo = loading->LogoSprite->transform()->position();
        auto [x0, y0] = shot.PixelOf(camera, logo + engine::Vector3{-3.5f, 1.0f, 0});
        auto [x1, y1] = shot.PixelOf(camera, logo + engine::Vector3{3.5f, -1.0f, 0});
        const int golden =
            shot.Count(x0, y0, x1, y1, [](const Rgb& p) { return p[0] > 200 && p[1] > 140 && p[2] < 110; });
        check.Expect(golden * 20 > (x1 - x0) * (y1 - y0),
                     "the game's golden name is on the loading screen (" + std::to_string(golden) +
                         " golden pixels)");
        const Rgb panel =
            Around(check, shot, camera,
                   loading->BottomContent->transform()->position() + engine::Vector3{-3.5f, 0, 0});
        check.Expect(panel[0] > 180 && panel[1] > 160, "the hint panel is a light plate");
    } else {
        check.Expect(false, "the loading screen was still up");
    }

    // The first playable board: a piece's plate in every cell.
    check.Expect(RunUntil([&playable] { return playable; }, 600), "the first board can be played");
    RunFor(0.5);
    Board* board = Board::Instance();
    engine::Camera* cam = engine::Camera::main();
    if (!playable || !cam || board->cells.size() != 16) {
        check.Expect(false, "a board of 16 cells under the main camera");
        return stop();
    }
    if (!testing_support::DrawAndReadFrame(last.c_str(), shot, check))
        return 1;
    const Rgb backdrop = shot.Mean(0, 0, 8, 8);
    const float half = 1.55f * board->transform()->lossyScale().x;
    int pieces = 0;
    for (Cell* cell : board->cells) {
        const engine::Vector3 c = cell->Position();
        auto [x0, y1] = shot.PixelOf(*cam, {c.x - half, c.y - half, 0});
        const Rgb corner = shot.Mean(x0 + 6, y1 - 12, x0 + 12, y1 - 6);
        const bool shown = cell->GetContent() && Distance(corner, backdrop) > 40;
        check.Expect(shown, cell->index.ToString() + ": a piece's plate stands in the cell");
        pieces += shown;
    }
    std::printf("%d pieces on the first board\n", pieces);
    return stop();
}
