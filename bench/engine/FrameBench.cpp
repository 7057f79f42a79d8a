#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override {
        angle += 1.0f;
        transform()->SetLocalEulerZ(angle);
    }
};

// One headless frame with N objects that each have an every-frame hook.
void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench").string();
    engine::Engine::Start(config);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
    engine::Engine::Frame(1.0f / 60);
    for (auto _ : state)
        engine::Engine::Frame(1.0f / 60);
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Stop();
}
BENCHMARK(BM_HeadlessFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
