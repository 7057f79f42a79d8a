// What the saved progress costs the board on the main thread: the end of a merge step (the
// snapshot of 16 cells, the counters and the record joining the timeline, both queued for
// the writer with their images taken here), and an undo of it (the checks, the counters,
// the board's settle that saves the step again).

#include "../../tests/board/grid/FakeGrid.h"
#include "board/Board.h"
#include "board/Progress.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/Storage.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace fake_grid;
using Brickmoor::Progress;

// A headless engine on a data folder of its own, with a dealt board recorded as step 0.
class ProgressBench {
public:
    ProgressBench() {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig config;
        config.headless = true;
        config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-progress-bench").string();
        std::filesystem::create_directories(config.dataDir);
        engine::Engine::Start(config);
        Fresh();
    }
    ~ProgressBench() {
        Progress::Instance().ClearProgress();
        Marvolt::Storage::Shutdown();
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
    }
    // An empty timeline with the dealt board as its first step; the writer's backlog of the
    // progress files is dropped.
    void Fresh() {
        Progress& progress = Progress::Instance();
        progress.ClearProgress();
        for (FakeCell* cell : grid.FakeCells()) {
            cell->piece = Tile(1 + (cell->CellIndex().x + cell->CellIndex().y) % 2, 1);
            progress.SetPool(cell->CellIndex(), cell->CurrentContentData());
        }
        progress.SetBoardData(grid.FakeCells(), false); // the first board after launch is not a step
        progress.SetBoardData(grid.FakeCells(), false);
    }
    // The record of a merge of (1, 0) and (1, 1) with a refill of (1, 3), then the step's end.
    void Merge() {
        Progress& progress = Progress::Instance();
        progress.SetMathedData(grid.At(1, 0), {&grid.At(1, 1)});
        progress.SetPool(Index(1, 3), grid.At(1, 3).CurrentContentData());
        progress.SetBoardData(grid.FakeCells(), false);
    }

    FakeGrid grid;
};

void BM_MakeMoveWithItsSave(benchmark::State& state) {
    ProgressBench bench;
    int64_t n = 0;
    for (auto _ : state) {
        bench.Merge();
        if (++n % 1024 == 0) {
            state.PauseTiming();
            bench.Fresh();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MakeMoveWithItsSave)->Unit(benchmark::kMicrosecond);

void BM_GetUndo(benchmark::State& state) {
    ProgressBench bench;
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Merge();
        if (++n % 1024 == 0)
            bench.Fresh();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Progress::Instance().GetUndo());
    }
}
BENCHMARK(BM_GetUndo)->Unit(benchmark::kMicrosecond);

} // namespace
