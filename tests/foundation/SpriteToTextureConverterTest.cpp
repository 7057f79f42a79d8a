/*
 * Cuts sprites out of a texture atlas and checks by position which atlas pixel landed where. Atlas
 * paints its own column and row into the pixels, and Source reads those two numbers back from a
 * result, so a test can name the origin of a copied pixel. The plain copy, the turned sprite and
 * the bare quarter turn share this pair; bad input is judged by a null result and one warning in
 * the fixture's logs.
 */
#include "foundation/SpriteToTextureConverter.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using Marvolt::SpriteToTextureConverter;

namespace {

class SpriteToTextureConverterTest : public testing_support::EngineFixture {};

// Every pixel says where it is: red the column, green the row counted from the bottom.
std::shared_ptr<engine::Texture> Atlas(int w, int h) {
    // Column and row are kept in one byte each, so a side may be at most 256 pixels before the
    // numbers wrap and positions become ambiguous.
    auto t = std::make_shared<engine::Texture>("atlas", w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Rows lie top first in memory. In a 3 x 2 atlas the bottom left pixel is number (2 -
            // 1 - 0) * 3 + 0 = 3, at byte 12.
            uint8_t* p = &t->pixels()[(static_cast<size_t>(h - 1 - row) * w + col) * 4];
            p[0] = static_cast<uint8_t>(col);
            p[1] = static_cast<uint8_t>(row);
            p[2] = 7;
            p[3] = 255;
        }
    return t;
}

// Column and row (from the bottom) of the atlas pixel copied to (col, row) of t.
std::pair<int, int> Source(const engine::Texture& t, int col, int row) {
    const uint8_t* p = &t.pixels()[(static_cast<size_t>(t.height() - 1 - row) * t.width() + col) * 4];
    return {p[0], p[1]};
}

TEST_F(SpriteToTextureConverterTest, CopiesTheSpritesBlockOutOfItsAtlas) {
    auto atlas = Atlas(256, 256);
    const float u = 1.0f / 256;
    auto t = SpriteToTextureConverter::SpriteToTexture(atlas, {10 * u, 20 * u}, {50 * u, 20 * u},
                                                       {10 * u, 80 * u});
    // The corners are bottom left, bottom right and top left: 50 - 10 = 40 columns and 80 - 20 =
    // 60 rows. The far edges are exclusive, so the last pixel copied is (49, 79).
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 40);
    EXPECT_EQ(t->height(), 60);
    EXPECT_EQ(Source(*t, 0, 0), std::make_pair(10, 20)) << "bottom left";
    EXPECT_EQ(Source(*t, 39, 59), std::make_pair(49, 79)) << "top right";
    EXPECT_EQ(Source(*t, 5, 30), std::make_pair(15, 50));
}

TEST_F(SpriteToTextureConverterTest, ARotatedSpriteComesOutUpright) {
    auto atlas = Atlas(256, 256);
    const float u = 1.0f / 256;
    // A 128 x 64 picture stored turned as a 64 x 128 block at (32, 16).
    auto t = SpriteToTextureConverter::SpriteToTexture(atlas, {32 * u, 16 * u}, {32 * u, 144 * u},
                                                       {96 * u, 16 * u});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 128);
    EXPECT_EQ(t->height(), 64);
    // For result (10, 5) the block pixel is (5, 117), in the atlas (32 + 5, 16 + 117) = (37, 133).
    struct Case {
        int col, row;
        std::pair<int, int> source;
    };
    // Result (j, i) is block (i, 127 - j).
    const Case cases[] = {
        {0, 0, {32, 16 + 127}}, {127, 0, {32, 16}}, {0, 63, {32 + 63, 16 + 127}}, {10, 5, {37, 16 + 117}}};
    for (const auto& c : cases)
        EXPECT_EQ(Source(*t, c.col, c.row), c.source) << "pixel " << c.col << "," << c.row;
}

TEST_F(SpriteToTextureConverterTest, RotateTextureTurnsAQuarter) {
    auto source = Atlas(3, 2);
    auto t = SpriteToTextureConverter::RotateTexture(*source);
    ASSERT_EQ(t->width(), 2);
    ASSERT_EQ(t->height(), 3);
    // The turn is counterclockwise: the source's top left (0, 1) becomes the bottom left (0, 0).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(Source(*t, j, i), std::make_pair(i, 1 - j)) << "pixel " << j << "," << i;
}

TEST_F(SpriteToTextureConverterTest, BadInputWarnsAndGivesNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::Texture> atlas;
        engine::Vector2 uv0, uv1, uv2;
    };
    const Case cases[] = {
        {"no atlas", nullptr, {0, 0}, {0.5f, 0}, {0, 0.5f}},
        {"outside the atlas", Atlas(16, 16), {0.5f, 0}, {1.5f, 0}, {0.5f, 0.5f}},
        {"no area", Atlas(16, 16), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        logs->Clear();
        EXPECT_EQ(SpriteToTextureConverter::SpriteToTexture(c.atlas, c.uv0, c.uv1, c.uv2), nullptr) << c.name;
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "SpriteToTextureConverter"), 1) << c.name;
    }
}

} // namespace
