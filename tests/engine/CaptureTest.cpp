/*
 * Checks copying a camera rectangle into a texture, rescaling a texture and writing one as a PNG,
 * by comparing single pixels. Texture rows are stored from the top, while the target position of a
 * copy counts from the bottom left, so the expected rows are converted by hand. Without a display
 * the copied rectangle is filled with the camera's background colour, which makes the copied area
 * easy to recognise.
 */
#include "engine/Capture.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

class CaptureTest : public testing_support::EngineFixture {
protected:
    // Reads four bytes per pixel, with row 0 at the top. In a texture 10 wide, (2, 8) starts at
    // byte (8 x 10 + 2) x 4 = 328. The position is not checked, so it must lie inside the texture.
    static std::array<int, 4> At(const engine::Texture& t, int x, int yFromTop) {
        const uint8_t* p = &t.pixels()[(static_cast<size_t>(yFromTop) * t.width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(CaptureTest, HeadlessTheRectangleHoldsTheCameraBackgroundAndSaysSo) {
    auto* cam = engine::GameObject::Create("Shot")->AddComponent<engine::Camera>();
    cam->backgroundColor = {1, 0.5f, 0, 1};
    engine::Texture into("shot", 40, 30);
    // The result is false because nothing was drawn, yet the rectangle is filled all the same.
    EXPECT_FALSE(engine::Capture::ReadCamera(*cam, 100, 200, 40, 30, into));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Nothing is drawn headless"));
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 29}, std::pair{20, 15}}) {
        // A channel of 0.5 gives 127.5, which rounds up to 128.
        EXPECT_EQ(At(into, x, y), (std::array<int, 4>{255, 128, 0, 255})) << x << "," << y;
    }
}

TEST_F(CaptureTest, TheRectangleLandsFromTheTexturesBottomLeftAndTheRestStays) {
    auto* cam = engine::GameObject::Create("Shot")->AddComponent<engine::Camera>();
    cam->backgroundColor = {0, 0, 1, 1};
    engine::Texture into("shot", 10, 10);
    // A texture of white, with a 4 x 3 rectangle copied to (2, 1) from its bottom left.
    std::fill(into.pixels().begin(), into.pixels().end(), 255);
    // The copy covers columns 2 to 5 and rows 1 to 3 from the bottom. Counted from the top of ten
    // rows, those are rows 8 down to 6, so row 9 lies below the copy and row 5 above it.
    engine::Capture::ReadCamera(*cam, 0, 0, 4, 3, into, 2, 1);
    EXPECT_EQ(At(into, 2, 8)[2], 255) << "the bottom row of the copy is the texture's second from the bottom";
    EXPECT_EQ(At(into, 2, 8)[0], 0);
    EXPECT_EQ(At(into, 5, 6)[0], 0) << "its top right";
    EXPECT_EQ(At(into, 5, 5)[0], 255) << "above it stays";
    EXPECT_EQ(At(into, 6, 8)[0], 255) << "right of it stays";
    EXPECT_EQ(At(into, 2, 9)[0], 255) << "below it stays";
}

TEST_F(CaptureTest, ABilinearRescaleKeepsFlatColoursAndBlendsEdges) {
    engine::Texture source("wide", 4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &source.pixels()[(static_cast<size_t>(y) * 4 + x) * 4];
            // A hard edge between columns 1 and 2, with flat colour on both sides.
            const uint8_t v = x < 2 ? 0 : 200;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    // Each target pixel covers a 2 x 2 block of a single colour, so halving must not mix the two.
    auto half = engine::Capture::ScaleBilinear(source, 2, 1);
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 1);
    EXPECT_EQ(At(*half, 0, 0)[0], 0);
    EXPECT_EQ(At(*half, 1, 0)[0], 200);
    auto wider = engine::Capture::ScaleBilinear(source, 8, 2);
    EXPECT_EQ(At(*wider, 0, 0)[0], 0);
    EXPECT_EQ(At(*wider, 7, 0)[0], 200);
    // Column 4 of 8 samples close to the edge, so it must be a blend; the exact weight is left
    // open.
    const int middle = At(*wider, 4, 0)[0];
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 200);
}

TEST_F(CaptureTest, ThePictureIsWrittenAsAnRgbPngOfItsSize) {
    engine::Texture picture("shot", 37, 21);
    for (size_t i = 0; i < picture.pixels().size(); i += 4) {
        picture.pixels()[i] = 10;
        picture.pixels()[i + 1] = 200;
        picture.pixels()[i + 2] = 30;
        picture.pixels()[i + 3] = 0; // dropped
    }
    const std::string path = (dataDir->path() / "shot.png").string();
    ASSERT_TRUE(engine::Capture::WritePng(picture, path));
    testing_support::Picture back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    // The colour must come back unchanged even though alpha was 0, which shows that it is dropped
    // and not multiplied in.
    EXPECT_EQ(back.At(5, 5), (testing_support::Picture::Rgb{10, 200, 30}));

    // Missing parent folders are not created: the write returns false and logs an error.
    EXPECT_FALSE(engine::Capture::WritePng(picture, (dataDir->path() / "no" / "such" / "shot.png").string()));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "could not be written"));
}

} // namespace
