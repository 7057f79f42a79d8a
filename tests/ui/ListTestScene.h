#pragma once
// A list of the leaderboards' kind for the tests: a touch surface of 6 x 10 units at the
// origin under the test camera, its rows' container and the pinned row's edge, the visible
// band from 4 down to -4, and rows of height 1 taken from the object pool, each counting the
// list's moves it heard and writing its visibility changes to a journal.

#include "TouchTestScene.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "ui/ListItem.h"
#include "ui/ListView.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace list_test {

class CountingRow : public ListItem {
public:
    int key = -1;
    int movesHeard = 0;
    std::vector<std::string>* journal = nullptr;

    void ListView_Moved(ListView* list) override {
        ++movesHeard;
        ListItem::ListView_Moved(list);
    }
    void OnVisible(bool value) override {
        if (journal)
            journal->push_back(std::to_string(key) + (value ? "+" : "-"));
    }
    void OnReturnToPool() override {
        movesHeard = 0;
        ListItem::OnReturnToPool();
    }
};

class ListScene : public touch_test::TouchScene {
protected:
    static constexpr float Top = 4;
    static constexpr float Bottom = -4;

    void SetUp() override {
        TouchScene::SetUp();
        Marvolt::PoolObjects::RegisterTemplate("CountingRow", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("CountingRow", parent, false);
            go->AddComponent<CountingRow>();
            go->SetActive(true);
            return go;
        });
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
            nlohmann::json::parse(R"({"objects": [{"template": "CountingRow", "count": 0}]})")));
        auto* go = engine::GameObject::Create("List", nullptr, false);
        go->AddComponent<engine::BoxCollider>()->size = {6, 10, 0.1f};
        area = go->AddComponent<TouchItem>();
        area->registerPressFromChildren = true;
        auto* rows = engine::GameObject::Create("Container", go->transform());
        auto* edge = engine::GameObject::Create("Floating", go->transform());
        list = go->AddComponent<ListView>();
        list->container = rows->transform();
        list->floatingContainer = edge->transform();
        list->useNumberBounds = true;
        list->startPositionY = Top;
        list->endPositionY = Bottom;
        rows->transform()->SetLocalPosition({0, Top, 0});
        go->SetActive(true);
        Step();
    }

    CountingRow* TakeRow(int key) {
        auto* row = Marvolt::PoolObjects::Get<CountingRow>();
        row->key = key;
        row->journal = &journal;
        return row;
    }
    void AddRows(int count, int pinned = -1) {
        for (int i = 0; i < count; ++i) {
            if (i == pinned)
                list->AddFloating(TakeRow(i));
            else
                list->Add(TakeRow(i));
        }
    }
    // count rows whose objects the list asks for while they are in view.
    void AddMadeRows(int count) {
        list->AddRows(count, 1, [this](int key) { return TakeRow(key); });
    }
    float Offset() const { return list->ContainerPosition().y; }
    void MoveTo(float offset) { list->SetContainerPosition({0, offset, 0}); }
    CountingRow* Row(int index) const { return static_cast<CountingRow*>(list->Item(index)); }
    // Row objects of the test's kind in the world, in the list or idle in the pool (the
    // pool's template waits inactive and does not count).
    static int RowObjects() { return static_cast<int>(engine::FindObjectsOfType<CountingRow>().size()); }

    // A finger on the surface: down at y, one frame per step (a step of 0 rests a frame);
    // Lift ends the press where the finger is.
    void Touch(float y, const std::vector<float>& steps) {
        finger = y;
        Press({0, finger});
        for (float step : steps) {
            finger += step;
            Hold({0, finger});
        }
    }
    void Lift() { Release({0, finger}); }

    float finger = 0;

    ListView* list = nullptr;
    TouchItem* area = nullptr;
};

} // namespace list_test
