// The CPU blur behind windows and popups, per frame, on a full portrait picture: the strong
// blur of a window (shrunk by 23), the light one of a dialog (6.5) and the chest's (10).

#include "engine/ImageBlur.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void BM_BlurFrame(benchmark::State& state) {
    const int w = 1080, h = 1920;
    const float downScale = static_cast<float>(state.range(0)) / 10;
    std::vector<uint8_t> picture(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    engine::BlurPass pass{
        true, static_cast<int>(w / downScale), static_cast<int>(h / downScale), 1, {0.49f, 0.45f, 0.54f, 1}};
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ImageBlur::Apply(picture, w, h, pass));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlurFrame)->Arg(230)->Arg(65)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
