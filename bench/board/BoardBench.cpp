// Speed of the board's scoring: the level of a merge score, and one regrouping of a full
// 16-cell board (the work done after every settled step); and the rule's step alone, from
// the tap to its result without the scene (BM_BoardStepLogic plays the scene's step).

#include "../../tests/board/grid/FakeGrid.h"
#include "../../tests/board/rules/BoardText.h"
#include "board/LevelInfo.h"
#include "board/MatchingContainer.h"
#include "board/rules/BoardRules.h"
#include "engine/Random.h"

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

// The rule's step on mixed boards, a hero equipped: the group, the merge, the falls, the
// refill order with the hero roll and the test for a move left.
void BM_BoardRuleStep(benchmark::State& state) {
    namespace Rules = Marvolt::Brickmoor::Rules;
    const Rules::State boards[] = {
        rules_testing::Board("w1 y1 w1 y1 y1 g1 y1 w1 g1 g1 g1 y1 y1 g1 y1 w1"),
        rules_testing::Board("y1 w1 y1 w1 w1 B10 B10 y1 y1 g2 g2 w1 g2 g2 g2 y1"),
        rules_testing::Board("g3 g3 w2 w2 y1 B12 B12 B12 g1 g1 y4 y4 w1 w1 w1 w1"),
    };
    const int taps[] = {Rules::CellAt(1, 1), Rules::CellAt(0, 0), Rules::CellAt(0, 3)};
    Rules::HeroRoll roll;
    roll.equipped = {{HeroId::Hero01, 10}, {HeroId::Hero02, 5}};
    engine::Random::InitState(7);
    engine::Random random;
    size_t i = 0;
    for (auto _ : state) {
        Rules::StepResult step = Rules::Step(boards[i], taps[i], roll, random);
        benchmark::DoNotOptimize(step);
        i = (i + 1) % 3;
    }
}
BENCHMARK(BM_BoardRuleStep)->Unit(benchmark::kMicrosecond);

} // namespace
