#pragma once
// Helpers of the window tests, which draw a scene in a (virtual) window, save the frame and
// check what it shows: pictures sized from their pixels as the window build draws them, the
// saved frame read back with its mean colours and pixel counts, and a tally of failed
// expectations.

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using Rgb = std::array<double, 3>; // 0..255 per channel

// Sizes a picture Sprites/<name>.png from its pixels, 100 to a unit.
inline void SizeFromPicture(const std::string& name) {
    auto bytes = engine::Resources::LoadBytes("Sprites/" + name + ".png");
    if (!bytes || bytes->size() < 24)
        return;
    auto be32 = [&](size_t at) {
        return (uint32_t((*bytes)[at]) << 24) | (uint32_t((*bytes)[at + 1]) << 16) |
               (uint32_t((*bytes)[at + 2]) << 8) | uint32_t((*bytes)[at + 3]);
    };
    engine::SpriteInfo info = engine::Sprites::Get(name);
    info.width = be32(16) / 100.0f;
    info.height = be32(20) / 100.0f;
    engine::Sprites::Define(info);
}

// Every picture of a folder under Sprites/ ("" for the top).
inline void SizeFromPictures(const std::string& folder = "") {
    const std::string root = folder.empty() ? "Sprites" : "Sprites/" + folder;
    for (const std::string& name : engine::Resources::List(root))
        SizeFromPicture(name.substr(name.find('/') + 1));
}

struct Image {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;

    bool Read(const char* path) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path))
            return false;
        image.format = PNG_FORMAT_RGBA;
        rgba.resize(PNG_IMAGE_SIZE(image));
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    }
    // The mean colour of a box (pixels, top-left origin).
    Rgb Mean(int x0, int y0, int x1, int y1) const {
        Rgb sum{};
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                for (int c = 0; c < 3; ++c)
                    sum[c] += p[c];
                ++n;
            }
        for (double& v : sum)
            v = n ? v / n : 0;
        return sum;
    }
    // How many pixels of a box the test accepts (pixels, top-left origin).
    template <class Accept> int Count(int x0, int y0, int x1, int y1, Accept accept) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                n += accept(Rgb{double(p[0]), double(p[1]), double(p[2])}) ? 1 : 0;
            }
        return n;
    }
    // The pixel of a world point seen by the camera (top-left origin).
    std::pair<int, int> PixelOf(const engine::Camera& camera, engine::Vector3 world) const {
        const float sx = static_cast<float>(width) / engine::Screen::width();
        const float sy = static_cast<float>(height) / engine::Screen::height();
        const engine::Vector3 s = camera.WorldToScreenPoint(world);
        return {static_cast<int>(s.x * sx), static_cast<int>((engine::Screen::height() - s.y) * sy)};
    }
    // The pixels of a world box seen by the camera: x0, y0, x1, y1 (top-left origin), for
    // the Mean and Count of a box.
    using Box = std::array<int, 4>;
    Box BoxOf(const engine::Camera& camera, engine::Vector3 centre, float halfWidth, float halfHeight) const {
        auto [x0, y0] = PixelOf(camera, {centre.x - halfWidth, centre.y + halfHeight, centre.z});
        auto [x1, y1] = PixelOf(camera, {centre.x + halfWidth, centre.y - halfHeight, centre.z});
        return {x0, y0, x1, y1};
    }
    Rgb Mean(const Box& b) const { return Mean(b[0], b[1], b[2], b[3]); }
    template <class Accept> int Count(const Box& b, Accept accept) const {
        return Count(b[0], b[1], b[2], b[3], accept);
    }
};

inline double Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// A colour as "(r, g, b)" for a failure's message.
inline std::string ToText(const Rgb& c) {
    return "(" + std::to_string(std::lround(c[0])) + ", " + std::to_string(std::lround(c[1])) + ", " +
           std::to_string(std::lround(c[2])) + ")";
}

// How sharp a box of the picture is: the mean colour step between neighbouring pixels
// across it (a blur lowers it).
inline double Sharpness(const Image& image, const Image::Box& box) {
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, box[1]); y < std::min(image.height, box[3]); ++y)
        for (int x = std::max(0, box[0]); x + 1 < std::min(image.width, box[2]); ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            const uint8_t* q = p + 4;
            sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            ++n;
        }
    return n ? sum / n : 0;
}

// The share of a box's pixels that the test (of an RGBA pixel) accepts.
template <class Accept> double FractionOf(const Image& shot, const Image::Box& box, Accept accept) {
    long hits = 0, count = 0;
    for (int y = std::max(0, box[1]); y < std::min(shot.height, box[3]); ++y)
        for (int x = std::max(0, box[0]); x < std::min(shot.width, box[2]); ++x, ++count)
            hits += accept(&shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4]) ? 1 : 0;
    return count ? static_cast<double>(hits) / count : 0;
}

// The share of a box's pixels that differ clearly between two pictures of one size.
inline double FractionChanged(const Image& a, const Image& b, const Image::Box& box) {
    long hits = 0, count = 0;
    for (int y = std::max(0, box[1]); y < std::min(a.height, box[3]); ++y)
        for (int x = std::max(0, box[0]); x < std::min(a.width, box[2]); ++x, ++count) {
            const uint8_t* p = &a.rgba[(static_cast<size_t>(y) * a.width + x) * 4];
            const uint8_t* q = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
            hits += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 90 ? 1 : 0;
        }
    return count ? static_cast<double>(hits) / count : 0;
}

// A share as a percentage for a message ("12.5%").
inline std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

class Checker {
public:
    int failures = 0;
    void Expect(bool ok, const std::string& what) {
        if (!ok) {
            ++failures;
            std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        }
    }
};

} // namespace testing_support
