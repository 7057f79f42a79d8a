// Start-up in a window (software renderer, frames paced as the window build paces them):
// from loading the first scene to the first playable board on a later start, as wall time
// (what the player waits) and CPU time; to_board_s and loading_cpu_ms as in the headless
// benchmark. Needs a display: run under xvfb-run -a.

#include "StartupLaunch.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_StartupToFirstBoardInAWindow(benchmark::State& state) {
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
        times = bench::LaunchToFirstBoard([] { engine::Engine::Run(1); });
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
BENCHMARK(BM_StartupToFirstBoardInAWindow)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
