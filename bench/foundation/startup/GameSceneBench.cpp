// Speed of the game scene: the logic of one step, from the tap on a cell with a like
// neighbour to the settled board, with the animation time skipped (each frame is a second
// long, so every flight and bounce of the chain ends on the frame it plays in), and a frame
// of the scene while the board stands idle.

#include "../../../tests/foundation/startup/GameSoak.h"
#include "../../support/BenchSupport.h"

#include "engine/SceneManager.h"
#include "foundation/Storage.h"
#include "foundation/startup/GameScene.h"

#include <benchmark/benchmark.h>

namespace {

using Marvolt::Brickmoor::Startup::GameScene;
using startup_testing::GameSoak;

// The game scene loaded on a fresh headless engine, its first board settled.
bool LoadGame(benchmark::State& state, GameSoak& game) {
    // No saved game of an earlier run: every run deals its own first board.
    Marvolt::Storage::Clear(Marvolt::Storage::MainDirectoryName());
    engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
    if (game.Start())
        return true;
    state.SkipWithError(game.Report().failure.c_str());
    return false;
}

void BM_BoardStepLogic(benchmark::State& state) {
    bench::StartEngine();
    {
        GameSoak game(7);
        if (LoadGame(state, game)) {
            for (auto _ : state) {
                GameSoak::Cell* cell = game.FirstMergeable();
                if (!cell) {
                    state.PauseTiming();
                    game.NewGame();
                    cell = game.FirstMergeable();
                    state.ResumeTiming();
                }
                if (!cell) {
                    state.SkipWithError("a new board without a move");
                    break;
                }
                cell->OnClick();
                // A chain of tweens ends one tween a frame: at most a few dozen.
                if (!game.WaitForSettled(1.0f, 100)) {
                    state.SkipWithError(game.Report().failure.c_str());
                    break;
                }
            }
        }
    }
    Marvolt::Storage::Shutdown();
    bench::StopEngine();
}
BENCHMARK(BM_BoardStepLogic)->Unit(benchmark::kMicrosecond);

void BM_GameSceneIdleFrame(benchmark::State& state) {
    bench::StartEngine();
    {
        GameSoak game(7);
        if (LoadGame(state, game))
            for (auto _ : state)
                engine::Engine::Frame(1.0f / 60);
    }
    Marvolt::Storage::Shutdown();
    bench::StopEngine();
}
BENCHMARK(BM_GameSceneIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
