// The window build's drawing, in a real window (under xvfb-run where there is no display):
// pictures with a border drawn sliced keep their corners, pivots place pictures, a picture
// of no size is not read, and the desktop's pointer can be left unread.
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Rendering.h"
#include "engine/sdl/SdlBackend.h"
#include "support/EngineFixture.h"
#include "support/Picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testing_support::Picture;
using Rgb = Picture::Rgb;

constexpr Rgb Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{255, 255, 255}, Black{0, 0, 0};

// A 100 × 100 frame: 30-pixel red corners, green edges between them, a blue middle.
Picture Frame() {
    Picture p = Picture::Filled(100, 100, Blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            bool edgeX = x < 30 || x >= 70, edgeY = y < 30 || y >= 70;
            if (edgeX || edgeY)
                p.Set(x, y, edgeX && edgeY ? Red : Green);
        }
    return p;
}

class SdlBackendTest : public testing_support::EngineFixture {
protected:
    testing_support::TempDir assets;

    void SetUp() override {
        EngineFixture::SetUp();
        if (!SdlBackend::DisplayAvailable())
            GTEST_SKIP() << "no display (run under xvfb-run)";
        std::filesystem::create_directories(assets.path() / "Sprites/Frames");
        ASSERT_TRUE(Frame().Write((assets.path() / "Sprites/Frames/frame.png").string()));
        std::ofstream(assets.path() / "Sprites/Frames/frame.json") << R"({"border": [30, 30, 30, 30]})";
        Picture dot = Picture::Filled(20, 20, White);
        ASSERT_TRUE(dot.Write((assets.path() / "Sprites/dot.png").string()));
        std::ofstream(assets.path() / "Sprites/dot.json") << R"({"pivot": [0, 0]})";

        Engine::Stop();
        EngineConfig config = Config();
        config.headless = false;
        config.softwareRenderer = true;
        config.assetsDir = assets.str();
        ASSERT_TRUE(Engine::Start(config, std::make_unique<SdlBackend>()));
        auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
        cam->transform()->SetLocalPosition({0, 0, -10});
        cam->orthographicSize = 9.6f;
        cam->backgroundColor = Color::Black();
    }

    SpriteRenderer* Sprite(const char* name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = name;
        return sr;
    }

    Picture Shot() {
        Step();
        std::string file = (dataDir->path() / "shot.png").string();
        Picture p;
        EXPECT_TRUE(Engine::backend()->SaveScreenshot(file));
        EXPECT_TRUE(p.Read(file));
        return p;
    }
};

// Window pixels of a world point (the window shows 10.8 × 19.2 units).
std::array<int, 2> Pixel(const Picture& p, float x, float y) {
    float perUnit = static_cast<float>(p.height) / 19.2f;
    return {static_cast<int>(std::floor((x + 5.4f) * perUnit)),
            static_cast<int>(std::floor((9.6f - y) * perUnit))};
}

// How many pixels of the colour run from (x, y) in steps of (dx, dy).
int RunOf(const Picture& p, std::array<int, 2> from, int dx, int dy, Rgb colour) {
    int n = 0;
    for (int x = from[0], y = from[1];
         x >= 0 && y >= 0 && x < p.width && y < p.height && p.At(x, y) == colour; x += dx, y += dy)
        ++n;
    return n;
}

} // namespace

TEST_F(SdlBackendTest, ASlicedPictureKeepsItsCornersAtEverySize) {
    struct Case {
        const char* name;
        Vector3 at;
        Vector2 size;
    };
    // Sliced pictures take their world size from the sprite: 100 pixels, one unit.
    const Case cases[] = {{"small", {-2.5f, 5, 0}, {2, 1.2f}}, {"large", {0.5f, -3, 0}, {7, 4}}};
    std::vector<SpriteRenderer*> sprites;
    for (const Case& c : cases) {
        sprites.push_back(Sprite("Frames/frame", c.at));
        sprites.back()->drawMode = SpriteDrawMode::Sliced;
        sprites.back()->size = c.size;
    }
    Picture shot = Shot();
    const float perUnit = static_cast<float>(shot.height) / 19.2f;
    const int corner = static_cast<int>(std::lround(0.3f * perUnit)); // 30 picture pixels
    for (const Case& c : cases) {
        Rect r = sprites[&c - cases]->Bounds();
        // Inward from the top-left corner, a little inside the edges.
        auto topLeft = Pixel(shot, r.x + 0.05f, r.yMax() - 0.05f);
        int across = RunOf(shot, topLeft, 1, 0, Red) + 1, down = RunOf(shot, topLeft, 0, 1, Red) + 1;
        EXPECT_NEAR(across, corner, 2) << c.name << ": the corner's width";
        EXPECT_NEAR(down, corner, 2) << c.name << ": the corner's height";
        auto bottomRight = Pixel(shot, r.xMax() - 0.05f, r.y + 0.05f);
        EXPECT_NEAR(RunOf(shot, bottomRight, -1, 0, Red) + 1, corner, 2) << c.name << ": the far corner";
        EXPECT_EQ(shot.At(Pixel(shot, r.x + r.width / 2, r.yMax() - 0.05f)[0],
                          Pixel(shot, r.x + r.width / 2, r.yMax() - 0.05f)[1]),
                  Green)
            << c.name << ": the top edge between the corners stretches";
        auto middle = Pixel(shot, r.x + r.width / 2, r.y + r.height / 2);
        EXPECT_EQ(shot.At(middle[0], middle[1]), Blue) << c.name << ": the middle";
        // The middle takes what the corners leave: its width grows with the size.
        auto middleLeft = Pixel(shot, r.x + 0.31f, r.y + r.height / 2);
        EXPECT_NEAR(RunOf(shot, middleLeft, 1, 0, Blue), (c.size.x - 0.6f) * perUnit, 3) << c.name;
    }
}

TEST_F(SdlBackendTest, APivotPlacesThePictureAboutTheObject) {
    Sprite("dot", {3, 5, 0}); // a 20-pixel white square whose pivot is its bottom-left corner
    Picture shot = Shot();
    auto inside = Pixel(shot, 3.1f, 5.1f), leftBelow = Pixel(shot, 2.9f, 4.9f),
         centredEdge = Pixel(shot, 2.95f, 5.05f);
    EXPECT_EQ(shot.At(inside[0], inside[1]), White) << "up and right of the object";
    EXPECT_EQ(shot.At(leftBelow[0], leftBelow[1]), Black) << "nothing down and left";
    EXPECT_EQ(shot.At(centredEdge[0], centredEdge[1]), Black) << "not centred on the object";
}

// A window opening from nothing draws its pictures at no size first: they are read only once
// they have a size (a picture read stays in memory, one not read comes from its file).
TEST_F(SdlBackendTest, APictureOfNoSizeIsNotReadUntilItHasASize) {
    SpriteRenderer* dot = Sprite("dot", {3, 5, 0});
    dot->transform()->SetLocalScale({0, 0, 1});
    const auto inside = Pixel(Shot(), 3.1f, 5.1f);
    const auto file = assets.path() / "Sprites/dot.png";
    ASSERT_TRUE(Picture::Filled(20, 20, Green).Write(file.string()));
    dot->transform()->SetLocalScale({1, 1, 1});
    Picture shot = Shot();
    EXPECT_EQ(shot.At(inside[0], inside[1]), Green) << "read when it first has a size";
    ASSERT_TRUE(Picture::Filled(20, 20, Red).Write(file.string()));
    dot->transform()->SetLocalScale({1.01f, 1, 1});
    shot = Shot();
    EXPECT_EQ(shot.At(inside[0], inside[1]), Green) << "then kept";
}

// The desktop's pointer moves over the window (as when another program's window comes or goes
// under it) between a press and a release a window test made: read, it drags the press away;
// not read, the press stays where the test put it, and the test's own button events count.
TEST_F(SdlBackendTest, WithoutTheDevicePointerOnlyPushedButtonsMoveTheMouse) {
    auto* sdl = dynamic_cast<SdlBackend*>(Engine::backend());
    ASSERT_NE(sdl, nullptr);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    const Vector2 pressAt{100, 1800};
    for (bool read : {true, false}) {
        sdl->SetDevicePointer(read);
        ASSERT_TRUE(sdl->PushMouseButton(true, pressAt));
        Step();
        ASSERT_TRUE(Input::GetMouseButton(0)) << read;
        EXPECT_NEAR(Input::mousePosition().x, pressAt.x, 3) << read;
        // The window's middle; the warp waits until the display has sent its events.
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_WarpMouseInWindow(window, w / 2, h / 2);
        Step(2);
        const Vector2 at = Input::mousePosition();
        if (read)
            EXPECT_GT(std::abs(at.x - pressAt.x) + std::abs(at.y - pressAt.y), 100) << "the pointer drags";
        else
            EXPECT_TRUE(std::abs(at.x - pressAt.x) < 3 && std::abs(at.y - pressAt.y) < 3)
                << "the press stays at " << pressAt.x << ", " << pressAt.y << ", not " << at.x << ", "
                << at.y;
        ASSERT_TRUE(sdl->PushMouseButton(false, pressAt));
        Step();
        EXPECT_FALSE(Input::GetMouseButton(0)) << read << ": the pushed release counts";
        // Back to a corner, outside the next round's press.
        SDL_WarpMouseInWindow(window, 1, h - 2);
        Step(2);
    }
}
