#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"

#include <benchmark/benchmark.h>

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

} // namespace
