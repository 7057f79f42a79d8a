#pragma once
// What the engine benchmarks share: a headless engine started and stopped around a
// benchmark, the cost-per-item counter that the flat-cost checks read, and an object that
// changes every frame.

#include "engine/Component.h"
#include "engine/Transform.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// A headless engine on a temporary data folder, its console quiet.
void StartEngine();
// Stops the engine and resets every singleton, so the next benchmark starts from nothing.
void StopEngine();

// Reports the time of one iteration divided by count as the counter `name` (seconds per
// item, printed with a unit prefix: "48.2n" is 48.2 ns).
inline void PerItem(benchmark::State& state, const char* name, int64_t count) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Turns its object a degree every frame: an object that changes every frame.
class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override {
        angle += 1.0f;
        transform()->SetLocalEulerZ(angle);
    }
};

} // namespace bench
