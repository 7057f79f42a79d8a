#include "foundation/MainThreadHelper.h"

#include <benchmark/benchmark.h>

// The dispatcher runs its pass every frame; with nothing queued it must cost next to nothing
// (no lock is taken).
static void BM_MainThreadHelperEmptyPass(benchmark::State& state) {
    for (auto _ : state)
        Marvolt::MainThreadHelper::HandleActions();
}
BENCHMARK(BM_MainThreadHelperEmptyPass);

// One posted action a frame, as the global tick posts once a second.
static void BM_MainThreadHelperPostAndPass(benchmark::State& state) {
    int ran = 0;
    for (auto _ : state) {
        Marvolt::MainThreadHelper::Run([&ran] { ++ran; });
        Marvolt::MainThreadHelper::HandleActions();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_MainThreadHelperPostAndPass);
