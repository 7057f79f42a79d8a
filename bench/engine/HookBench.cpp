// Frame hooks: the cost of one hook in a frame, with few and with many hooks.

#include "../support/BenchSupport.h"

#include "engine/Engine.h"

namespace {

void BM_FrameHooks(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    int64_t calls = 0;
    for (int i = 0; i < count; ++i)
        engine::Engine::AddHook(engine::FramePhase::AfterUpdate, [&calls] { ++calls; });
    engine::Engine::Frame(1.0f / 60);
    for (auto _ : state)
        engine::Engine::Frame(1.0f / 60);
    benchmark::DoNotOptimize(calls);
    bench::PerItem(state, "per_hook", count);
    bench::StopEngine();
}
BENCHMARK(BM_FrameHooks)->Arg(10)->Arg(1000);

} // namespace
