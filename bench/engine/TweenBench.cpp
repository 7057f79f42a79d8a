#include "../support/BenchSupport.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// N concurrent float tweens (getter and setter), all stepped by one frame.
void BM_TweenFrameValues(benchmark::State& state) {
    engine::Tweens::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                           1.0f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    int64_t frame = 1'000'000;
    for (auto _ : state) {
        engine::Tweens::Update(1.0f / 60, 1.0f / 60, ++frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Tweens::Reset();
}
BENCHMARK(BM_TweenFrameValues)->Arg(5000)->Unit(benchmark::kMicrosecond);

// N concurrent local-move tweens of scene objects (target checks included).
void BM_TweenFrameTransforms(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Tweens::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("t");
        engine::Tweens::LocalMove(go->transform(), {1, 2, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
    }
    int64_t frame = 1'000'000;
    for (auto _ : state)
        engine::Tweens::Update(1.0f / 60, 1.0f / 60, ++frame);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Tweens::Reset();
    engine::World::Reset();
}
BENCHMARK(BM_TweenFrameTransforms)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Control by target with many live tweens: a hundred targets spread over them (a screen's
// buttons, say) are asked, paused, played, killed and given a new tween, sixteen rounds a
// frame; the frame then steps every tween (off the clock: its cost per tween is measured
// above).
void BM_TweenControlByTarget(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Tweens::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> targets;
    for (int i = 0; i < count; ++i) {
        targets.push_back(engine::GameObject::Create("t")->transform());
        engine::Tweens::LocalMove(targets.back(), {1, 2, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
    }
    int64_t frame = 1'000'000;
    engine::Tweens::Update(1.0f / 60, 1.0f / 60, ++frame);
    constexpr int Touched = 100;
    int touched = 0, rounds = 0;
    for (auto _ : state) {
        for (int k = 0; k < Touched; ++k) {
            engine::Transform* t = targets[static_cast<size_t>(k * count / Touched)];
            touched += engine::Tweens::IsTweening(t);
            touched += engine::Tweens::Pause(t);
            touched += engine::Tweens::Play(t);
            touched += engine::Tweens::Kill(t);
            engine::Tweens::LocalMove(t, {1, 2, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
        }
        if (++rounds % 16 == 0) {
            state.PauseTiming(); // the frame's step is measured above, per tween
            engine::Tweens::Update(1.0f / 60, 1.0f / 60, ++frame);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(touched);
    bench::PerItem(state, "per_call", Touched * 4);
    engine::Tweens::Reset();
    engine::World::Reset();
}
BENCHMARK(BM_TweenControlByTarget)->Arg(500)->Arg(5000);

} // namespace
