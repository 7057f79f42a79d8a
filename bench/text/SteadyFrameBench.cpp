// A screen's worth of sprites and labels in its steady state: its frame must not allocate.

#include "../support/AllocationCounter.h"
#include "../support/BenchSupport.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "text/Text.h"

#include <string>

namespace {

using bench::Spinner;

engine::Routine Blink(engine::SpriteRenderer* sprite) {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        sprite->color.a = sprite->color.a < 1 ? 1.0f : 0.5f;
    }
}

// A screen in its steady state: 2,000 sprites (some spinning, some moved by endless
// tweens, some blinking in routines) and 200 labels, drawn by one camera. Counts the heap
// allocations of its frames through the benchmark binary's operator new.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    bench::StartEngine();
    engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    auto* screen = engine::GameObject::Create("screen");
    for (int i = 0; i < 2000; ++i) {
        auto* go = engine::GameObject::Create("sprite", screen->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 40) * 0.25f - 5, static_cast<float>(i / 40) * 0.35f - 9});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = i % 2 ? "tile" : "panel";
        sr->sortingOrder = i % 5;
        if (i % 10 == 0)
            go->AddComponent<Spinner>();
        else if (i % 10 == 1)
            engine::Tweens::LocalMoveY(go->transform(), 1, 1.5f)
                .SetRelative()
                .SetLoops(-1, engine::LoopType::Yoyo);
        else if (i % 10 == 2)
            engine::StartRoutine(sr, Blink(sr));
    }
    for (int i = 0; i < 200; ++i) {
        auto* go = engine::GameObject::Create("label", screen->transform(), false);
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 4) * 2.5f - 4, static_cast<float>(i / 4) * 0.38f - 9.5f});
        auto* label = go->AddComponent<Marvolt::Text>();
        label->size = 0.3f;
        label->_text = "Level <c=GreenBuilding>" + std::to_string(i) + "</c> reward 5<q=coin>";
        go->SetActive(true);
    }
    // Frames until every cache, list and pool has room for the steady state.
    for (int i = 0; i < 120; ++i)
        engine::Engine::Frame(1.0f / 60);
    int64_t frames = 0;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine::Engine::Frame(1.0f / 60);
        ++frames;
    }
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    bench::StopEngine();
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

} // namespace
