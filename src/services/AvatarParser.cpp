/*
 * Scales a picture by copying, for each target pixel, the four bytes of the source pixel nearest
 * its centre; nothing is blended. The source is left as it is, and the result is a new texture
 * that carries its name.
 */
#include "services/AvatarParser.h"

#include <algorithm>
#include <cstdint>

namespace Services {

std::shared_ptr<engine::Texture> AvatarParser::Resize(const engine::Texture& source, int newWidth,
                                                      int newHeight) {
    auto result =
        std::make_shared<engine::Texture>(source.name(), std::max(newWidth, 0), std::max(newHeight, 0));
    result->filterMode = engine::FilterMode::Point;
    const int sw = source.width(), sh = source.height();
    auto& out = result->pixels();
    const auto& in = source.pixels();
    // A pixel takes four bytes, so a buffer shorter than width * height * 4 would be read past its
    // end; such a source gives the all-zero picture too.
    if (sw <= 0 || sh <= 0 || in.size() < static_cast<size_t>(sw) * sh * 4) {
        std::fill(out.begin(), out.end(), uint8_t{0});
        result->MarkChanged();
        return result;
    }
    for (int y = 0; y < result->height(); ++y) {
        // Samples at the pixel's centre, (y + 0.5) * sh / height, doubled to stay in integers:
        // from 4 rows to 2, y = 0 gives 1 * 4 / 4 = 1 and y = 1 gives 3 * 4 / 4 = 3. The 64-bit
        // product avoids overflow, and a zero height never reaches the division.
        const int sy = std::min(
            sh - 1, static_cast<int>((static_cast<int64_t>(y) * 2 + 1) * sh / (2 * result->height())));
        for (int x = 0; x < result->width(); ++x) {
            const int sx = std::min(
                sw - 1, static_cast<int>((static_cast<int64_t>(x) * 2 + 1) * sw / (2 * result->width())));
            std::copy_n(in.begin() + (static_cast<ptrdiff_t>(sy) * sw + sx) * 4, 4,
                        out.begin() + (static_cast<ptrdiff_t>(y) * result->width() + x) * 4);
        }
    }
    result->MarkChanged();
    return result;
}

} // namespace Services
