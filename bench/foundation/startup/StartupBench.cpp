// Start-up, headless: from loading the first scene to the first playable board on a later
// start, one 60th of a second a frame, as fast as the processor runs them. The benchmark's
// time and CPU time are those of the whole launch, loading_cpu_ms the processor time of
// loading's work behind the splash. to_board_s is the wait a player would see on the
// engine's clock (the 2 s splash floor, the logo's and the loading screen's fades, the game
// screen's fade out, the board's own start). Each frame waits for the saved game's worker
// read, as a player's frames would, so the frames stepped as fast as they run do not outrun it.

#include "../../support/BenchSupport.h"
#include "StartupLaunch.h"

#include "board/Progress.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StartupToFirstBoardHeadless(benchmark::State& state) {
    bench::LaunchTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        bench::StartEngine();
        Marvolt::Storage::Clear(Marvolt::Storage::MainDirectoryName());
        state.ResumeTiming();
        times = bench::LaunchToFirstBoard([] {
            ::Brickmoor::Progress::Instance().WaitForLoader();
            engine::Engine::Frame(1.0f / 60.0f);
            return 1;
        });
        state.PauseTiming();
        bench::StopEngine();
        state.ResumeTiming();
        if (!times.playable) {
            state.SkipWithError("the start never reached a playable board");
            break;
        }
    }
    bench::ReportLaunch(state, times);
}
BENCHMARK(BM_StartupToFirstBoardHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
