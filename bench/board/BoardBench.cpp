// Speed of the board's scoring: the level of a merge score, and one regrouping of a full
// 16-cell board (the work done after every settled step).

#include "../../tests/board/FakeGrid.h"
#include "board/LevelInfo.h"
#include "board/MatchingContainer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WhichLevelByScore(benchmark::State& state) {
    uint32_t score = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelInfo::WhichLevelByScore(score));
        score = (score + 7) % 260;
    }
}
BENCHMARK(BM_WhichLevelByScore)->Unit(benchmark::kNanosecond);

// A mixed board: a tile group, buildings and lone tiles.
void BM_MatchingContainerRefresh(benchmark::State& state) {
    using namespace fake_grid;
    FakeGrid grid;
    auto y1 = Tile(2, 1), w1 = Tile(3, 1), g2 = Tile(1, 2), b10 = Building(4, 10);
    grid.Fill({{y1, w1, y1, w1}, {w1, b10, b10, y1}, {y1, g2, g2, w1}, {g2, g2, g2, y1}});
    MatchingContainer containers([&] { return grid.Cells(); });
    for (auto _ : state) {
        containers.Refresh();
        benchmark::DoNotOptimize(containers.Scores());
    }
}
BENCHMARK(BM_MatchingContainerRefresh)->Unit(benchmark::kNanosecond);

} // namespace
