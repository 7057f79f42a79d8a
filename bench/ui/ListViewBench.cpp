// One frame of a list that is scrolling, with 100 and with 10,000 rows: the list holds as
// objects only the rows in view, so the two cost the same.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "foundation/PoolObjects.h"
#include "ui/ListItem.h"
#include "ui/ListView.h"
#include "ui/TouchItem.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

// A row that does next to nothing of its own, so that the measured frame is mainly the list's
// cost. Its key is -1 until the list's factory gives it one.
class BenchRow : public ListItem {
public:
    int key = -1;
    void OnVisible(bool value) override { benchmark::DoNotOptimize(value); }
};

void BM_ListScrollFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench").string();
    engine::Engine::Start(config);
    Marvolt::PoolObjects::RegisterTemplate("BenchRow", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("BenchRow", parent);
        go->AddComponent<BenchRow>();
        return go;
    });
    // The JSON refers to the template by name, so the template is registered first.
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        nlohmann::json::parse(R"({"objects": [{"template": "BenchRow", "count": 0}]})")));

    // The list is created inactive and switched on only after its collider, container and bounds
    // are in place.
    auto* go = engine::GameObject::Create("List", nullptr, false);
    go->AddComponent<engine::BoxCollider>()->size = {6, 10, 0.1f};
    go->AddComponent<TouchItem>();
    auto* rows = engine::GameObject::Create("Container", go->transform());
    rows->transform()->SetLocalPosition({0, 4, 0});
    auto* list = go->AddComponent<ListView>();
    list->container = rows->transform();
    list->useNumberBounds = true;
    list->startPositionY = 4;
    list->endPositionY = -4;
    go->SetActive(true);
    const int count = static_cast<int>(state.range(0));
    list->AddRows(count, 1, [](int key) {
        auto* row = Marvolt::PoolObjects::Get<BenchRow>();
        row->key = key;
        return row;
    });
    // One frame runs outside the timed loop, so the first frame after the rows are added is not
    // measured.
    engine::Engine::Frame(1.0f / 60);

    // The list runs back and forth between its ends at 40 units a second.
    float direction = 1;
    // The turning points lie 2 units inside the ends. Between them neither branch below applies
    // and the direction stays as it was.
    const float top = list->StartViewPositionY() + 2;
    const float bottom = list->Height() + list->EndViewPositionY() - 2;
    for (auto _ : state) {
        const float offset = list->ContainerPosition().y;
        if (offset > bottom)
            direction = -1;
        else if (offset < top)
            direction = 1;
        // The speed is set anew each frame, so the list cannot coast to a stop. At 40 units a
        // second a frame of 1/60 s covers about 0.67 units.
        list->SetVelocity(40 * direction);
        engine::Engine::Frame(1.0f / 60);
    }
    state.counters["rows_held"] = list->LiveCount();
    engine::Engine::Stop();
}
BENCHMARK(BM_ListScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
