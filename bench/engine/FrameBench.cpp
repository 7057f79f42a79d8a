// Whole headless frames: objects with an every-frame hook.

#include "../support/BenchSupport.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <string>

namespace {

using bench::Spinner;

// One headless frame with N objects that each have an every-frame hook.
void BM_HeadlessFrame(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
    engine::Engine::Frame(1.0f / 60);
    for (auto _ : state)
        engine::Engine::Frame(1.0f / 60);
    bench::PerItem(state, "ns_per_object", count);
    bench::StopEngine();
}
BENCHMARK(BM_HeadlessFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
