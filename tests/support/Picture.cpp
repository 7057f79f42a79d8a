/*
 * Reads, writes and edits pictures through libpng's simplified API, keeping pixels as tightly
 * packed RGBA bytes.
 */
#include "support/Picture.h"

#include <png.h>

namespace testing_support {

Picture Picture::Filled(int width, int height, Rgb colour) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.Set(x, y, colour);
    return p;
}

bool Picture::Read(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Set before the size is taken, since PNG_IMAGE_SIZE depends on the format.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // Stride 0 means rows without padding, which At and Set rely on. A failure here leaves the new
    // size already stored.
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

bool Picture::Write(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

Picture::Rgb Picture::At(int x, int y) const {
    // In a picture 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48. Coordinates are not
    // checked; they must lie inside the picture.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

void Picture::Set(int x, int y, Rgb colour) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = colour[0];
    p[1] = colour[1];
    p[2] = colour[2];
    p[3] = 255;
}

} // namespace testing_support
