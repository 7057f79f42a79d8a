/*
 * Blurs a made-up picture of hard contrasts and checks the size, the calmness and the tint of the
 * result. Busyness turns "blurred" into a number that can be compared before and after.
 */
#include "engine/ImageBlur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using engine::BlurPass;
using engine::ImageBlur;

namespace {

// A busy picture: one-pixel stripes of black and white, with a red square.
std::vector<uint8_t> Stripes(int w, int h) {
    std::vector<uint8_t> p(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &p[(static_cast<size_t>(y) * w + x) * 4];
            // The sum of x and y alternates across and down, so neighbours differ by 255 in both
            // directions outside the square.
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            px[0] = px[1] = px[2] = v;
            // For 120 by 200 the square covers x 31 to 59 and y 51 to 99, since the bounds
            // themselves are left out.
            if (x > w / 4 && x < w / 2 && y > h / 4 && y < h / 2) {
                px[0] = 255;
                px[1] = px[2] = 0;
            }
            px[3] = 255;
        }
    return p;
}

// Mean absolute difference of the red channel between neighbouring pixels across.
double Busyness(const std::vector<uint8_t>& p, int w, int h) {
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            sum += std::abs(int(p[(static_cast<size_t>(y) * w + x) * 4]) -
                            int(p[(static_cast<size_t>(y) * w + x - 1) * 4]));
    // A row has w - 1 pairs of neighbours, so w must be at least 2.
    return sum / (static_cast<double>(h) * (w - 1));
}

TEST(ImageBlurTest, ThePictureShrinksBlursAndTakesTheTint) {
    const int w = 120, h = 200;
    const auto source = Stripes(w, h);
    struct Case {
        const char* name;
        BlurPass pass;
        int width, height;
    } cases[] = {
        {"shrunk by 10, one round", {true, 12, 20, 1, engine::Color::White()}, 12, 20},
        {"shrunk by 4, four rounds", {true, 30, 50, 4, engine::Color::White()}, 30, 50},
        {"no shrink, two rounds", {true, 120, 200, 2, engine::Color::White()}, 120, 200},
        {"a size above the source's is the source's", {true, 400, 400, 1, engine::Color::White()}, 120, 200},
    };
    for (const auto& c : cases) {
        auto out = ImageBlur::Apply(source, w, h, c.pass);
        int ow = 0, oh = 0;
        ImageBlur::ShrunkSize(w, h, c.pass, ow, oh);
        EXPECT_EQ(ow, c.width) << c.name;
        EXPECT_EQ(oh, c.height) << c.name;
        // Stops the test on a wrong size, because Busyness indexes the output by width and height.
        ASSERT_EQ(out.size(), static_cast<size_t>(c.width) * c.height * 4) << c.name;
        EXPECT_LT(Busyness(out, ow, oh), Busyness(source, w, h) / 4)
            << c.name << ": far calmer than the stripes";
    }
    // The tint's alpha is 0, yet the result must stay opaque: the tint scales the colours and not
    // the alpha.
    auto dimmed = ImageBlur::Apply(source, w, h, {true, 12, 20, 1, {0.5f, 0.25f, 1, 0}});
    auto plain = ImageBlur::Apply(source, w, h, {true, 12, 20, 1, engine::Color::White()});
    for (size_t i = 0; i < plain.size(); i += 4) {
        // The tolerance of 1 allows for rounding to whole bytes.
        EXPECT_NEAR(dimmed[i], plain[i] * 0.5, 1.0) << "red halved";
        EXPECT_NEAR(dimmed[i + 1], plain[i + 1] * 0.25, 1.0) << "green quartered";
        EXPECT_EQ(dimmed[i + 3], 255) << "opaque";
    }
    EXPECT_EQ(ImageBlur::Apply(source, w, h, BlurPass{}), source) << "an inactive pass leaves the picture";
}

} // namespace
