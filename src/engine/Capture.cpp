/*
 * Copies camera pictures into textures, scales textures and moves them to and from PNG. Pixels are
 * four bytes each in rows from the top, while the target position given to ReadCamera counts from
 * the bottom. The functions share no state of their own, so they can be called in any order; those
 * that write pixels mark the texture as changed afterwards.
 */
#include "engine/Capture.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Clamps before scaling so the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

} // namespace

bool Capture::ReadCamera(const Camera& camera, int x, int y, int width, int height, Texture& into, int toX,
                         int toY) {
    if (width <= 0 || height <= 0)
        return false;
    std::vector<uint8_t> rgba;
    Backend* backend = Engine::backend();
    // The size is checked as well, because the copy below indexes rgba by width and height and
    // would run past a short buffer.
    const bool drawn = backend && backend->RenderCamera(camera, x, y, width, height, rgba) &&
                       rgba.size() == static_cast<size_t>(width) * height * 4;
    // The texture still gets a plain background here, but the result stays false so the caller can
    // tell it from a real picture.
    if (!drawn) {
        if (!backend || backend->IsHeadless())
            Log::Info("Nothing is drawn headless: the captured picture holds the camera's background only");
        else
            Log::Error("The camera could not be drawn for a capture");
        const Color bg = camera.backgroundColor;
        rgba.assign(static_cast<size_t>(width) * height * 4, 255);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = Byte(bg.r);
            rgba[i + 1] = Byte(bg.g);
            rgba[i + 2] = Byte(bg.b);
        }
    }
    // The rectangle's rows run from the top; the texture's too, so the rectangle's bottom row
    // lands on the texture's row toY from its bottom.
    std::vector<uint8_t>& px = into.pixels();
    const int tw = into.width(), th = into.height();
    for (int row = 0; row < height; ++row) {
        const int fromBottom = height - 1 - row;
        // For a 4 row rectangle at toY 0 in a texture 10 high, row 0 goes to 10 - 1 - 3 = 6 and
        // row 3 to 9, the bottom. Rows and columns outside the texture are skipped, so the
        // rectangle may overhang it.
        const int ty = th - 1 - (toY + fromBottom);
        if (ty < 0 || ty >= th)
            continue;
        for (int col = 0; col < width; ++col) {
            const int tx = toX + col;
            if (tx < 0 || tx >= tw)
                continue;
            const uint8_t* s = &rgba[(static_cast<size_t>(row) * width + col) * 4];
            uint8_t* d = &px[(static_cast<size_t>(ty) * tw + tx) * 4];
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            // Alpha is forced to opaque, whatever the back end left in its buffer.
            d[3] = 255;
        }
    }
    into.MarkChanged();
    return drawn;
}

std::shared_ptr<Texture> Capture::ScaleBilinear(const Texture& source, int width, int height) {
    // Sizes below 1 become 1, which keeps the divisions by the output size valid.
    auto out = std::make_shared<Texture>(source.name(), std::max(1, width), std::max(1, height));
    const int sw = source.width(), sh = source.height();
    if (sw <= 0 || sh <= 0)
        return out;
    const std::vector<uint8_t>& src = source.pixels();
    std::vector<uint8_t>& dst = out->pixels();
    const float fx = static_cast<float>(sw) / out->width(), fy = static_cast<float>(sh) / out->height();
    for (int y = 0; y < out->height(); ++y) {
        // Maps pixel centres, not corners: from 4 rows to 2, row 0 samples 0.5 * 2 - 0.5 = 0.5,
        // halfway between source rows 0 and 1. The clamp holds the edges when enlarging, where the
        // first row would give a negative position.
        const float sy = std::clamp((y + 0.5f) * fy - 0.5f, 0.0f, static_cast<float>(sh - 1));
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, sh - 1);
        const float wy = sy - y0;
        for (int x = 0; x < out->width(); ++x) {
            const float sx = std::clamp((x + 0.5f) * fx - 0.5f, 0.0f, static_cast<float>(sw - 1));
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, sw - 1);
            const float wx = sx - x0;
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return static_cast<float>(src[(static_cast<size_t>(py) * sw + px) * 4 + c]);
                };
                const float top = at(x0, y0) * (1 - wx) + at(x1, y0) * wx;
                const float bottom = at(x0, y1) * (1 - wx) + at(x1, y1) * wx;
                dst[(static_cast<size_t>(y) * out->width() + x) * 4 + c] =
                    static_cast<uint8_t>(std::lround(top * (1 - wy) + bottom * wy));
            }
        }
    }
    out->MarkChanged();
    return out;
}

bool Capture::WritePng(const Texture& picture, const std::string& path) {
    const int w = picture.width(), h = picture.height();
    // Alpha is dropped: three bytes for each pixel without row padding, which is the layout a row
    // stride of 0 means to libpng.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    const std::vector<uint8_t>& px = picture.pixels();
    for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        rgb[j] = px[i];
        rgb[j + 1] = px[i + 1];
        rgb[j + 2] = px[i + 2];
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        Log::Error("The picture " + path + " could not be written: " + image.message);
        return false;
    }
    return true;
}

std::shared_ptr<Texture> Capture::ReadPng(std::span<const uint8_t> bytes, int maxSide, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("no PNG picture: ") + image.message;
        return nullptr;
    }
    // The header alone gives the size, so an oversized picture is refused before memory for its
    // pixels is taken.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        error = "a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " pixels is larger than " + std::to_string(maxSide) + " a side";
        png_image_free(&image);
        return nullptr;
    }
    // Set between the two read calls, so libpng converts the picture to the four byte pixels a
    // Texture holds.
    image.format = PNG_FORMAT_RGBA;
    auto picture =
        std::make_shared<Texture>("Picture", static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture->pixels().data(), 0, nullptr)) {
        error = std::string("a damaged PNG picture: ") + image.message;
        png_image_free(&image);
        return nullptr;
    }
    picture->MarkChanged();
    return picture;
}

} // namespace engine
