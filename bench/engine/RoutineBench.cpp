// Routines that wait for the end of every frame: the cost of one in a frame.

#include "../support/BenchSupport.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

// Never returns, so the frames alone drive it: each end of frame resumes it once and adds one.
// ticks must stay valid as long as the routine can run.
engine::Routine EveryFrameEnd(int64_t* ticks) {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        ++*ticks;
    }
}

// Adds nothing to Component; it gives StartRoutine a component to run the routines on.
class Host : public engine::Component {};

void BM_EndOfFrameRoutines(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    int64_t ticks = 0;
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < count; ++i)
        engine::StartRoutine(host, EveryFrameEnd(&ticks));
    // Off the clock, so the routines' first frame isn't measured.
    engine::Engine::Frame(1.0f / 60);
    for (auto _ : state)
        engine::Engine::Frame(1.0f / 60);
    benchmark::DoNotOptimize(ticks);
    bench::PerItem(state, "per_routine", count);
    bench::StopEngine();
}
BENCHMARK(BM_EndOfFrameRoutines)->Arg(100)->Arg(5000);

} // namespace
