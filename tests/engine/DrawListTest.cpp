#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
class DrawListTest : public testing_support::EngineFixture {
protected:
    void Sprite(const char* name, const char* layer, int order, float z, int objectLayer = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->SetLocalPosition({0, 0, z});
        go->SetLayer(objectLayer);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
    }
};
} // namespace

TEST_F(DrawListTest, OrderedByCameraThenLayerThenOrderThenDepth) {
    auto* uiCam = GameObject::Create("ui cam")->AddComponent<Camera>();
    uiCam->depth = 5;
    uiCam->cullingMask = LayerMask::GetMask({"Popup"});
    TestCamera()->cullingMask = 1u << 0;

    Sprite("popup", "Popup", 0, 0, LayerMask::NameToLayer("Popup"));
    Sprite("ui-high", "UI", 3, 0);
    Sprite("ui-low", "UI", 1, 0);
    Sprite("default-far", "Default", 0, 5);
    Sprite("default-near", "Default", 0, -5);
    Sprite("background", "Background", 100, 0);

    std::vector<std::string> names;
    for (auto& item : BuildDrawList())
        names.push_back(item.renderer->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"background", "default-far", "default-near", "ui-low",
                                               "ui-high", "popup"}));
}
