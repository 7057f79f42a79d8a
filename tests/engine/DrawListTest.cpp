/*
 * Builds small scenes of sprites and cameras and checks the order in which BuildDrawList hands the
 * items over. The tests put objects in place, change something the order depends on, then build
 * again and compare. An object's layer decides which cameras show it, through their culling masks,
 * while sorting layer, order and depth decide its place within a camera.
 */
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
class DrawListTest : public testing_support::EngineFixture {
protected:
    // The two layers are separate things: layer names the sorting layer that ranks the sprite,
    // objectLayer is the number tested against a camera's culling mask. With the default 0 a
    // sprite shows in a camera whose mask has bit 0 set.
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
    // Within Default the sprite at z 5 comes before the one at z -5, and UI goes by order, 1
    // before 3. The popup is last because its camera has the greater depth.
    EXPECT_EQ(names, (std::vector<std::string>{"background", "default-far", "default-near", "ui-low",
                                               "ui-high", "popup"}));
}

namespace {
std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (auto& item : BuildDrawList())
        names.push_back(item.renderer->gameObject()->name());
    return names;
}
SpriteRenderer* SpriteOf(const char* name) { return FindGameObject(name)->GetComponent<SpriteRenderer>(); }
} // namespace

// The list is kept from one build to the next: each change must still reorder it.
TEST_F(DrawListTest, ChangesBetweenFramesReorderTheKeptList) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing changes", [] {}, {"a", "b", "c", "d"}},
        {"an order in layer rises", [] { SpriteOf("a")->sortingOrder = 1; }, {"b", "c", "d", "a"}},
        {"a sorting layer changes",
         [] { SpriteOf("d")->sortingLayerName = "Background"; },
         {"d", "a", "b", "c"}},
        {"an object comes nearer",
         [] {
             SpriteOf("b")->transform()->SetLocalPosition({0, 0, -1});
         },
         {"a", "c", "d", "b"}},
        {"a parent moves its child farther",
         [] {
             auto* parent = GameObject::Create("parent");
             // The build after this line takes in the new parent, so that the later move touches
             // the parent alone and the list must still notice it.
             SpriteOf("c")->transform()->SetParent(parent->transform());
             (void)Drawn();
             parent->transform()->SetLocalPosition({0, 0, 1});
         },
         {"c", "a", "b", "d"}},
        {"switched off and on again: after its equals",
         [] {
             // The build in between sees the list without a, so a comes back as a newcomer and
             // loses its first place.
             SpriteOf("a")->SetEnabled(false);
             (void)Drawn();
             SpriteOf("a")->SetEnabled(true);
         },
         {"b", "c", "d", "a"}},
        {"off and on within one frame: after its equals",
         [] {
             GameObject* b = FindGameObject("b");
             // No build sees b inactive here, yet it must lose its place as if it had been away
             // for a frame.
             b->SetActive(false);
             b->SetActive(true);
         },
         {"a", "c", "d", "b"}},
        {"destroyed", [] { Destroy(FindGameObject("c")); }, {"a", "b", "d"}},
        {"moved to a layer the camera does not show",
         [] { SpriteOf("a")->gameObject()->SetLayer(3); },
         {"b", "c", "d"}},
        {"a new renderer among equals goes last",
         [] {
             auto* go = GameObject::Create("e");
             go->AddComponent<SpriteRenderer>();
         },
         {"a", "b", "c", "d", "e"}},
        {"a layer defined after its renderers asked for it",
         [] {
             // The name is not defined yet when the next build asks for it; once it is, a must
             // move behind c and d, which stay in Default.
             SpriteOf("a")->sortingLayerName = "Later";
             SpriteOf("b")->sortingLayerName = "Background";
             (void)Drawn();
             SortingLayers::Define("Later"); // drawn above every other layer from now on
         },
         {"b", "c", "d", "a"}},
    };
    TestCamera()->cullingMask = 1u << 0;
    for (const Case& c : cases) {
        for (const char* n : {"a", "b", "c", "d"})
            Sprite(n, "Default", 0, 0);
        ASSERT_EQ(Drawn(), (std::vector<std::string>{"a", "b", "c", "d"})) << c.name;
        c.change();
        Step(); // destruction happens at the end of the frame
        EXPECT_EQ(Drawn(), c.expected) << c.name;
        // Leftovers would turn up in the next case's list, so the names that some cases add are
        // cleared too.
        for (const char* n : {"a", "b", "c", "d", "e", "parent"})
            if (auto* go = FindGameObject(n))
                Destroy(go);
        Step();
    }
}

TEST_F(DrawListTest, CamerasDrawInDepthOrderAsDepthsChange) {
    auto* back = TestCamera();
    back->cullingMask = 1u << 0;
    auto* front = GameObject::Create("front cam")->AddComponent<Camera>();
    front->cullingMask = 1u << 0;
    front->depth = 1;
    Sprite("s", "Default", 0, 0);
    auto cams = [] {
        std::vector<Camera*> out;
        for (auto& item : BuildDrawList())
            out.push_back(item.camera);
        return out;
    };
    EXPECT_EQ(cams(), (std::vector<Camera*>{back, front}));
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{back, front}));
    front->depth = -1;
    EXPECT_EQ(cams(), (std::vector<Camera*>{front, back}));
    front->SetEnabled(false);
    EXPECT_EQ(cams(), (std::vector<Camera*>{back}));
    front->SetEnabled(true);
    front->cullingMask = 0;
    EXPECT_EQ(cams(), (std::vector<Camera*>{back})) << "a camera that shows no layer draws nothing";
    // A mask of 0 takes the camera out of the draw list but not out of AllCameras, which still
    // sorts it by its depth of -1.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{front, back}));
}
