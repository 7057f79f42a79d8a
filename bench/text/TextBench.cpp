#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>

namespace {

// A label of about 200 drawn characters with colour, gradient, size, style and picture tags,
// wrapped at word boundaries.
std::string TaggedText() {
    std::string piece = "Get <c=GreenBuilding>15</c><q=crystal> and <b>a <c=Sunset>Gift</c> chest</b>! "
                        "<s=1.2>Upgrade</s> for 5<q=coin>. ";
    std::string text;
    for (int i = 0; i < 5; ++i) // about 42 drawn characters each
        text += piece;
    return text;
}

void StartEngine() {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench").string();
    engine::Engine::Start(config);
}

void StopEngine() {
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
}

// One full rebuild (parse, layout, mesh, materials), as a fade step or a new text makes.
void BM_RebuildTaggedLabel(benchmark::State& state) {
    StartEngine();
    auto* go = engine::GameObject::Create("Label", nullptr, false);
    auto* label = go->AddComponent<Marvolt::Text>();
    label->breakText = false;
    label->_text = TaggedText();
    go->SetActive(true);
    uint8_t alpha = 0;
    for (auto _ : state)
        label->SetColor32({255, 255, 255, alpha++});
    state.counters["drawn_characters"] = static_cast<double>(label->hyphenedText.size());
    StopEngine();
}
BENCHMARK(BM_RebuildTaggedLabel)->Unit(benchmark::kMicrosecond);

// One step of a fade of the same label (the tween's step and the recolouring): at most a
// tenth of a rebuild.
void BM_FadeTaggedLabelStep(benchmark::State& state) {
    StartEngine();
    auto* go = engine::GameObject::Create("Label", nullptr, false);
    auto* label = go->AddComponent<Marvolt::Text>();
    label->breakText = false;
    label->_text = TaggedText();
    go->SetActive(true);
    Marvolt::TextTweenExtensions::Fade(label, 0, 1000).SetLoops(-1, engine::LoopType::Yoyo);
    int64_t frame = 1'000'000;
    int rebuilds = label->RebuildCount();
    for (auto _ : state)
        engine::Tweens::Update(1.0f / 60, 1.0f / 60, ++frame);
    state.counters["drawn_characters"] = static_cast<double>(label->hyphenedText.size());
    state.counters["rebuilds"] = label->RebuildCount() - rebuilds;
    StopEngine();
}
BENCHMARK(BM_FadeTaggedLabelStep)->Unit(benchmark::kMicrosecond);

// A label with colour, gradient and picture tags, for the heap checks below.
Marvolt::Text* HeapCheckLabel() {
    auto* go = engine::GameObject::Create("Label", nullptr, false);
    auto* label = go->AddComponent<Marvolt::Text>();
    label->_text = "Buy <c=GreenBuilding>now</c> for 5<q=crystal>, <c=Sunset>shiny</c> <c=Stripes>deal</c>";
    go->SetActive(true);
    return label;
}

// Bytes the heap holds in use (glibc's counters).
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// A label whose colour is set again and again, each time a full rebuild, reuses all it made,
// so the heap stays flat: heap_growth_bytes over 10,000 rebuilds after 1,000 to warm up (it
// stays under 64 KiB).
void BM_HeapGrowthOverColourRebuilds(benchmark::State& state) {
    StartEngine();
    Marvolt::Text* label = HeapCheckLabel();
    int i = 0;
    auto rebuild = [&] {
        label->SetColor32({255, 255, 255, static_cast<uint8_t>(i++ % 256)});
    };
    for (int warm = 0; warm < 1000; ++warm)
        rebuild();
    double before = HeapInUse();
    for (auto _ : state)
        rebuild();
    state.counters["heap_growth_bytes"] = HeapInUse() - before;
    StopEngine();
}
BENCHMARK(BM_HeapGrowthOverColourRebuilds)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// A fade that runs for 10,000 frames recolours its label every frame; nothing piles up:
// heap_growth_bytes over 10,000 frames after 1,000 (it stays under 64 KiB).
void BM_HeapGrowthOverFadeFrames(benchmark::State& state) {
    StartEngine();
    Marvolt::Text* label = HeapCheckLabel();
    Marvolt::TextTweenExtensions::Fade(label, 0, 10000.0f / 60).SetLoops(-1, engine::LoopType::Yoyo);
    for (int warm = 0; warm < 1000; ++warm)
        engine::Engine::Frame(1.0f / 60);
    double before = HeapInUse();
    for (auto _ : state)
        engine::Engine::Frame(1.0f / 60);
    state.counters["heap_growth_bytes"] = HeapInUse() - before;
    StopEngine();
}
BENCHMARK(BM_HeapGrowthOverFadeFrames)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
