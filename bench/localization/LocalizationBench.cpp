#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "localization/LocalizationDocument.h"
#include "localization/Settings.h"
#include "localization/Texts.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace Marvolt::Localization;

void StartEngine() {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench").string();
    engine::Engine::Start(config);
}

// Parsing the whole localization table into its maps (done once per run).
void BM_LoadLocalizationTable(benchmark::State& state) {
    StartEngine();
    auto bytes = engine::Resources::LoadBytes(Settings::AssetFilePath);
    if (!bytes) {
        state.SkipWithError("the localization table is missing");
        return;
    }
    for (auto _ : state) {
        LocalizationDocument document{std::span<const uint8_t>(*bytes)};
        benchmark::DoNotOptimize(document.Dictionary().size());
    }
    engine::Engine::Stop();
}
BENCHMARK(BM_LoadLocalizationTable);

// A property accessor: a few map lookups, no allocation.
void BM_TextPropertyLookup(benchmark::State& state) {
    StartEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(Texts::Dialog_yes().size());
    engine::Engine::Stop();
}
BENCHMARK(BM_TextPropertyLookup);

// A format accessor: the lookup plus the formatted string.
void BM_TextFormatAccessor(benchmark::State& state) {
    StartEngine();
    int amount = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Texts::Currency_coin(++amount));
    engine::Engine::Stop();
}
BENCHMARK(BM_TextFormatAccessor);

} // namespace
