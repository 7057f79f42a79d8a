/*
 * Checks how a sprite name turns into a size, border, pivot and rectangle, using pictures and JSON
 * sidecars written to a temporary folder. Config points the engine at that folder, and Png and
 * WriteText both go through Write, which makes the engine read the folder again. A test writes its
 * files first, then asks Sprites for the info or places a renderer and compares its rectangles.
 */
#include "engine/Sprites.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder of assets with the pictures a test writes; only the header of a picture is read.
class SpritesTest : public testing_support::EngineFixture {
protected:
    // Config reads this member, so the engine may ask for its configuration only once the whole
    // fixture is constructed, not from the base constructor.
    testing_support::TempDir assets;
    EngineConfig Config() override {
        EngineConfig c = EngineFixture::Config();
        c.assetsDir = assets.str();
        return c;
    }
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        fs::path p = assets.path() / relative;
        // A sprite name may hold a folder, as "Board/cell" does, so the parent folders are made
        // first; opening the stream would not create them.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The engine read the folder when it started: it is to be read again with this file.
        Resources::Forget();
    }
    void WriteText(const std::string& relative, const std::string& text) {
        Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // The signature and the header chunk of a PNG of the size (no pixels follow).
    void Png(const std::string& name, uint32_t width, uint32_t height) {
        std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        // PNG stores its numbers with the highest byte first: a height of 300 is written as 0, 0,
        // 1, 44.
        for (uint32_t v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                b.push_back(static_cast<uint8_t>(v >> shift));
        b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
        Write("Sprites/" + name + ".png", b);
    }
    SpriteRenderer* Renderer(const std::string& sprite, Vector3 at = {}, Vector3 scale = {1, 1, 1}) {
        auto* go = GameObject::Create(sprite);
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        return sr;
    }
};

// Compares with a small tolerance because the edges come from float products such as size times
// pivot.
bool Near(Rect a, Rect b) {
    auto close = [](float x, float y) {
        return std::fabs(x - y) < 1e-4f;
    };
    return close(a.x, b.x) && close(a.y, b.y) && close(a.width, b.width) && close(a.height, b.height);
}

} // namespace

TEST_F(SpritesTest, APictureGivesItsSpriteItsSizeAtAHundredPixelsAUnit) {
    Png("coin", 128, 64);
    Png("Board/cell", 250, 300);
    // Defined as 4 by 1 before its picture is written. The picture of 500 by 100 pixels would give
    // 5 by 1, so the expected width of 4 shows that the definition wins while the picture is still
    // attached.
    Sprites::Define({"banner", 4, 1, SpriteShape::Panel, Color::White(), "", 0.1f});
    Png("banner", 500, 100);
    struct Case {
        const char* sprite;
        float width, height;
        bool picture;
    };
    const Case cases[] = {
        {"coin", 1.28f, 0.64f, true},
        {"Board/cell", 2.5f, 3.0f, true},
        {"banner", 4, 1, true}, // a definition keeps its size
        {"nothing", 1, 1, false},
    };
    for (const Case& c : cases) {
        const SpriteInfo& info = Sprites::Get(c.sprite);
        EXPECT_FLOAT_EQ(info.width, c.width) << c.sprite;
        EXPECT_FLOAT_EQ(info.height, c.height) << c.sprite;
        EXPECT_EQ(!info.picture.empty(), c.picture) << c.sprite;
        EXPECT_EQ(Sprites::IsDefined(c.sprite), c.picture) << c.sprite;
        // With no sidecar the pivot is the middle: coin runs from -0.64 to 0.64 across and from
        // -0.32 to 0.32 up.
        EXPECT_TRUE(Near(Renderer(c.sprite)->LocalRect(), {-c.width / 2, -c.height / 2, c.width, c.height}))
            << c.sprite;
    }
}

TEST_F(SpritesTest, ASidecarGivesTheBorderAndThePivot) {
    Png("button", 200, 100);
    WriteText("Sprites/button.json", R"({"border": [40, 10, 30, 20], "pivot": [0.25, 0]})");
    const SpriteInfo& info = Sprites::Get("button");
    EXPECT_EQ(info.border, (SpriteBorder{40, 10, 30, 20}));
    EXPECT_EQ(info.pivot, (Vector2{0.25f, 0}));

    auto* sr = Renderer("button", {10, 20, 0}, {2, 3, 1});
    // The picture is 2 by 1 units, and a pivot of 0.25 across puts the left edge at -0.25 * 2 =
    // -0.5.
    EXPECT_TRUE(Near(sr->LocalRect(), {-0.5f, 0, 2, 1})) << "the pivot is the object's origin";
    // The left edge is 10 - 0.5 * 2 = 9, and the size 2 by 1 scaled by 2 and 3 is 4 by 3.
    EXPECT_TRUE(Near(sr->Bounds(), {9, 20, 4, 3})) << "placed and scaled by the object";
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {4, 2};
    EXPECT_TRUE(Near(sr->LocalRect(), {-1, 0, 4, 2})) << "sliced at its size, about the same pivot";
    sr->transform()->SetLocalEulerZ(90);
    // Scaled, the corners span -2 to 6 across and 0 to 6 up. A quarter turn makes that -6 to 0 and
    // -2 to 6, and adding (10, 20) gives a box from (4, 18) to (10, 26).
    EXPECT_TRUE(Near(sr->Bounds(), {4, 18, 6, 8})) << "a turned object's box holds its corners";
}

TEST_F(SpritesTest, BrokenPicturesAndSidecarsAreLoggedAndLeftOut) {
    struct Case {
        const char* name;
        std::vector<uint8_t> png;
        const char* sidecar;
        const char* warning;
        bool picture;
        SpriteBorder border;
        Vector2 pivot;
    };
    std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    const Case cases[] = {
        {"not a PNG", text, nullptr, "Sprites/broken.png is not a readable PNG", false, {}, {0.5f, 0.5f}},
        {"a border wider than the picture",
         {},
         R"({"border": [60, 0, 50, 0], "pivot": [1, 1]})",
         "a border that does not fit",
         true,
         {},
         {1, 1}},
        {"a pivot of words",
         {},
         R"({"border": [1, 2, 3, 4], "pivot": ["left", 0]})",
         "broken \"pivot\"",
         true,
         {1, 2, 3, 4},
         {0.5f, 0.5f}},
        {"a sidecar that is no JSON", {}, "{border", "not valid JSON", true, {}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        Sprites::Reset();
        // Takes away the sidecar of the case before, which would otherwise apply to this one too.
        // The Write that follows makes the engine notice the removal.
        fs::remove(assets.path() / "Sprites/broken.json");
        if (c.png.empty())
            Png("broken", 100, 50);
        else
            Write("Sprites/broken.png", c.png);
        if (c.sidecar)
            WriteText("Sprites/broken.json", c.sidecar);
        // Cleared after the files are in place, so that the warning has to come from this case's
        // lookup.
        logs->Clear();
        const SpriteInfo& info = Sprites::Get("broken");
        EXPECT_TRUE(logs->Has(LogLevel::Warning, c.warning)) << c.name;
        EXPECT_EQ(!info.picture.empty(), c.picture) << c.name;
        // A bad part is dropped alone: borders of 60 and 50 do not fit into 100 pixels, yet the
        // pivot beside them is kept, and a bad pivot leaves its border standing.
        EXPECT_EQ(info.border, c.border) << c.name;
        EXPECT_EQ(info.pivot, c.pivot) << c.name;
        EXPECT_FLOAT_EQ(info.height, c.picture ? 0.5f : 1.0f)
            << c.name << ": the picture's size, or a panel's";
    }
}

TEST_F(SpritesTest, ARendererFollowsItsSpritesNameAndDefinition) {
    Png("a", 100, 100);
    Png("b", 300, 100);
    auto* sr = Renderer("a");
    EXPECT_FLOAT_EQ(sr->Info().width, 1);
    sr->sprite = "b";
    EXPECT_FLOAT_EQ(sr->Info().width, 3);
    Sprites::Define({"b", 5, 2, SpriteShape::Panel, Color::White(), "", 0.1f});
    EXPECT_FLOAT_EQ(sr->Info().width, 5);
    // Reset drops the definition, and the next Info call falls back to the picture of 300 pixels.
    // The renderer must therefore not hold on to an info it fetched earlier.
    Sprites::Reset();
    EXPECT_FLOAT_EQ(sr->Info().width, 3);
}
