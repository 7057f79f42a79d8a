/*
 * Turns three UV corners into a pixel rectangle of the atlas, checks it against the atlas bounds,
 * copies it row by row and, for a sprite stored on its side, passes the copy through a quarter
 * turn. Both textures are addressed by rows counted from the bottom, with one helper doing the
 * flip.
 */
#include "foundation/SpriteToTextureConverter.h"

#include "engine/Log.h"

#include <cmath>
#include <cstring>
#include <string>

namespace Marvolt {

namespace {
// Pixel offsets with rows counted from the bottom, as the atlas's UVs count them; the
// texture keeps its rows from the top.
size_t Offset(const engine::Texture& t, int column, int rowFromBottom) {
    return (static_cast<size_t>(t.height() - 1 - rowFromBottom) * t.width() + column) * 4;
}

// Halves round to even.
int RoundToEven(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

std::shared_ptr<engine::Texture>
SpriteToTextureConverter::SpriteToTexture(const std::shared_ptr<engine::Texture>& atlas, engine::Vector2 uv0,
                                          engine::Vector2 uv1, engine::Vector2 uv2) {
    if (!atlas) {
        engine::Log::Warning("SpriteToTextureConverter: the sprite has no atlas texture");
        return nullptr;
    }
    const float W = static_cast<float>(atlas->width()), H = static_cast<float>(atlas->height());
    float x = uv0.x * W;
    float top = uv2.y * H;
    float width = uv1.x * W - x;
    float heightTerm = uv0.y * H - top;
    // An upright sprite has uv1 beside uv0 and uv2 above it. On its side the two swap places, so
    // these differences come out zero, and uv2 supplies the width and uv1 the height.
    const bool rotated = width == 0 || heightTerm == 0;
    if (rotated) {
        x = uv0.x * W;
        top = uv1.y * H;
        width = uv2.x * W - x;
        heightTerm = uv0.y * H - top;
    }
    const int left = RoundToEven(x);
    // The height term is negative: with H 100, uv0.y 0.2 and top 50 it is -30, which gives bottom
    // 20 and h 30.
    const int bottom = RoundToEven(heightTerm + top);
    const int w = RoundToEven(width);
    const int h = RoundToEven(-heightTerm);
    // The row copies below are unchecked, so this test is what keeps them inside the atlas;
    // corners in mirrored order give a negative size and end here too.
    if (w <= 0 || h <= 0 || left < 0 || bottom < 0 || left + w > atlas->width() ||
        bottom + h > atlas->height()) {
        engine::Log::Warning("SpriteToTextureConverter: the sprite's block " + std::to_string(w) + "x" +
                             std::to_string(h) + " at " + std::to_string(left) + "," +
                             std::to_string(bottom) + " is outside its atlas '" + atlas->name() + "'");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>(atlas->name() + "_sprite", w, h);
    for (int row = 0; row < h; ++row)
        std::memcpy(&texture->pixels()[Offset(*texture, 0, row)],
                    &atlas->pixels()[Offset(*atlas, left, bottom + row)], static_cast<size_t>(w) * 4);
    texture->MarkChanged();
    return rotated ? RotateTexture(*texture) : texture;
}

std::shared_ptr<engine::Texture> SpriteToTextureConverter::RotateTexture(const engine::Texture& source) {
    const int sw = source.width(), sh = source.height();
    auto result = std::make_shared<engine::Texture>(source.name(), sh, sw);
    // The turn is counterclockwise: the source's top left pixel, column 0 of row sh - 1, lands at
    // column 0 of row 0, the bottom left.
    for (int i = 0; i < sw; ++i)     // rows of the result
        for (int j = 0; j < sh; ++j) // columns of the result
            std::memcpy(&result->pixels()[Offset(*result, j, i)],
                        &source.pixels()[Offset(source, i, sh - 1 - j)], 4);
    result->MarkChanged();
    return result;
}

} // namespace Marvolt
