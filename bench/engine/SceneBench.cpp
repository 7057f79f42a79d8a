// Scene walks: destroying many siblings at once, and finding every component of a type.

#include "../support/BenchSupport.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <vector>

namespace {

class Marker : public engine::Component {};
class Other : public engine::Component {};

void BM_DestroySiblings(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    auto* parent = engine::GameObject::Create("parent");
    std::vector<engine::GameObject*> children(static_cast<size_t>(count));
    for (auto _ : state) {
        // Creating the children stays off the clock; the vector is refilled each round because its
        // old pointers have been destroyed.
        state.PauseTiming();
        for (auto& c : children)
            c = engine::GameObject::Create("child", parent->transform());
        state.ResumeTiming();
        for (auto* c : children)
            engine::Destroy(c);
        // No engine frame runs in this loop, so the pending destructions are carried out by hand,
        // and their cost belongs to the measurement.
        engine::World::ProcessDestroyed();
    }
    bench::PerItem(state, "per_object", count);
    bench::StopEngine();
}
BENCHMARK(BM_DestroySiblings)->Arg(100)->Arg(10000);

// Objects in screens of ten levels of nesting at most; every third one has the component.
void BM_FindObjectsOfType(benchmark::State& state) {
    bench::StartEngine();
    const int count = static_cast<int>(state.range(0));
    engine::Transform* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        // Every hundredth object starts a new root and every tenth becomes the parent of those
        // after it: 1 to 10 hang under 0, 11 to 20 under 10, and 91 to 99 have ten ancestors,
        // until 100 starts afresh.
        if (i % 100 == 0)
            parent = nullptr;
        auto* go = engine::GameObject::Create("o", parent);
        go->AddComponent<Other>();
        if (i % 3 == 0)
            go->AddComponent<Marker>();
        if (i % 10 == 0)
            parent = go->transform();
    }
    // Summed and handed to DoNotOptimize so the searches' results count as used; with 1000 objects
    // each search finds 334.
    size_t found = 0;
    for (auto _ : state)
        found += engine::FindObjectsOfType<Marker>().size();
    benchmark::DoNotOptimize(found);
    bench::PerItem(state, "per_object", count);
    bench::StopEngine();
}
BENCHMARK(BM_FindObjectsOfType)->Arg(1000)->Arg(10000);

} // namespace
