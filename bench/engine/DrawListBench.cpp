// Sprites: switching a screen of them off and on, and the frame's draw list over them.

#include "../support/BenchSupport.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"

#include <string>

namespace {

const char* const Layers[] = {"Background", "Default", "Board", "UI", "Popup"};

// A camera and a screen object holding count sprites over a few sorting layers, orders and
// depths, each on an object of its own (as a screen's pictures are).
engine::GameObject* Screen(int count) {
    engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    auto* screen = engine::GameObject::Create("screen");
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("sprite", screen->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 10), static_cast<float>(i / 10 % 20), static_cast<float>(i % 3)});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = "tile";
        sr->sortingLayerName = Layers[i % 5];
        sr->sortingOrder = i % 7;
    }
    return screen;
}

void BM_RendererToggles(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    auto* screen = Screen(count);
    for (auto _ : state) {
        screen->SetActive(false);
        screen->SetActive(true);
    }
    bench::PerItem(state, "per_sprite", count);
    bench::StopEngine();
}
BENCHMARK(BM_RendererToggles)->Arg(100)->Arg(10000);

void BM_DrawListBuild(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    Screen(count);
    size_t drawn = 0;
    for (auto _ : state)
        drawn += engine::BuildDrawList().size();
    benchmark::DoNotOptimize(drawn);
    bench::PerItem(state, "per_sprite", count);
    bench::StopEngine();
}
BENCHMARK(BM_DrawListBuild)->Arg(100)->Arg(10000);

} // namespace
