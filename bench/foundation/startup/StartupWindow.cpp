// Start-up in a window (software renderer, the window build's own loop):
// from loading the first scene to the first playable board on a later start, as wall time
// (what the player waits) and CPU time; to_board_s and loading_cpu_ms as in the headless
// benchmark. A player in the tutorial tournament plays its first game at once; one past the
// tutorial starts through the hero choice (hero_choice_cpu_ms its open and close, its
// pictures' first reads among them). Needs a display: run under xvfb-run -a.

#include "StartupLaunch.h"

#include "heroes/HeroChooseTesting.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "engine/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void LaunchInAWindow(benchmark::State& state, bench::Player player) {
    if (!engine::SdlBackend::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    engine::Log::SetConsoleEnabled(false);
    bench::LaunchTimes times;
    for (auto _ : state) {
        engine::EngineConfig config;
        config.headless = false;
        config.softwareRenderer = true;
        config.seed = 1;
        config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench-window").string();
        std::filesystem::remove_all(config.dataDir);
        if (!engine::Engine::Start(config, std::make_unique<engine::SdlBackend>())) {
            state.SkipWithError("the window could not open");
            return;
        }
        // The window build's own loop (frames drawn only when the picture changes, the
        // waits between them on the real clock), until the board is playable.
        times = bench::LaunchToFirstBoard(
            [] {
                bool playable = false;
                const auto started = Board::GameStart().Add(
                    [&playable](Board&, const GameStartEventArgs&) { playable = playable || Board::CanTap; });
                int left = 1200;
                const int hook = engine::Engine::AddHook(engine::FramePhase::EndOfFrame, [&playable, &left] {
                    // The player starts the game from the hero choice as soon as it is open.
                    hero_choose_testing::PressStart();
                    if (playable || --left <= 0)
                        engine::Platform::Quit();
                });
                const auto frames = static_cast<int>(engine::Engine::Run());
                engine::Engine::RemoveHook(hook);
                Board::GameStart().Remove(started);
                return frames;
            },
            player);
        state.PauseTiming();
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
        std::filesystem::remove_all(config.dataDir);
        state.ResumeTiming();
        if (!times.playable) {
            state.SkipWithError("the start never reached a playable board");
            break;
        }
    }
    bench::ReportLaunch(state, times);
}

void BM_StartupToFirstBoardInAWindow(benchmark::State& state) {
    LaunchInAWindow(state, bench::Player::InTheTutorialTournament);
}
BENCHMARK(BM_StartupToFirstBoardInAWindow)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_StartupThroughTheHeroChoiceInAWindow(benchmark::State& state) {
    LaunchInAWindow(state, bench::Player::PastTheTutorial);
}
BENCHMARK(BM_StartupThroughTheHeroChoiceInAWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

} // namespace
