// Save files: what a save costs the caller (taking the image and queuing it), and the
// codec's throughput.

#include "../../tests/foundation/NrbfSamples.h"

#include "engine/Log.h"
#include "foundation/Nrbf.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Marvolt::Brickmoor::Checks;
namespace Nrbf = Marvolt::Nrbf;

namespace {

// About the size of the player's settings or the store's wallets.
std::shared_ptr<Sample> SmallRecord() {
    auto s = std::make_shared<Sample>();
    s->Name = "player";
    s->Counts.Add("coins", 100);
    s->Counts.Add("crystals", 5);
    s->Numbers = {1, 2, 3, 4};
    return s;
}

std::string BenchPath() {
    auto dir = std::filesystem::temp_directory_path() / "brickmoor-storage-bench";
    std::filesystem::create_directories(dir);
    return (dir / Marvolt::StringExtensions::ToMD5("Sample")).string();
}

template <class Make> void SaveOnCallersThread(benchmark::State& state, Make make) {
    engine::Log::SetConsoleEnabled(false);
    auto record = make();
    std::string path = BenchPath();
    // Saves of one file while the writer is busy merge into the one queued: no backlog grows.
    for (auto _ : state)
        Marvolt::Storage::Save(*record, path);
    Marvolt::Storage::Delete(path);
    Marvolt::Storage::Shutdown();
}

void BM_SaveSmallRecord(benchmark::State& state) { SaveOnCallersThread(state, SmallRecord); }
void BM_SaveBoardSizedRecord(benchmark::State& state) { SaveOnCallersThread(state, MakeSample); }

void BM_Encode(benchmark::State& state) {
    auto sample = MakeSample();
    size_t bytes = 0;
    for (auto _ : state) {
        auto image = Nrbf::Encode(*sample);
        bytes += image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_Decode(benchmark::State& state) {
    auto image = Nrbf::Encode(*MakeSample());
    for (auto _ : state) {
        auto sample = Nrbf::Decode<Sample>(image);
        benchmark::DoNotOptimize(sample.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}

} // namespace

BENCHMARK(BM_SaveSmallRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBoardSizedRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);
