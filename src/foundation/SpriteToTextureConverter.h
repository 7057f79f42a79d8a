#pragma once
// Copies one sprite out of its atlas into a texture of its own (the hero-unlock screen
// shares such a picture), undoing the quarter turn of sprites stored rotated.

#include "engine/Math.h"
#include "engine/Texture.h"

#include <memory>

namespace Marvolt {

class SpriteToTextureConverter {
public:
    // The sprite's picture from its atlas, given the atlas and the picture's UV corners in the
    // atlas (bottom left, bottom right, top left of the sprite as drawn). A picture whose
    // corners share a column or row is stored turned and comes out upright. Null, with a
    // warning, when there is no atlas or the corners fall outside it.
    static std::shared_ptr<engine::Texture> SpriteToTexture(const std::shared_ptr<engine::Texture>& atlas,
                                                            engine::Vector2 uv0, engine::Vector2 uv1,
                                                            engine::Vector2 uv2);
    // A quarter turn: the result is source height wide and source width high, and its pixel at
    // column j, row i (rows counted from the bottom) is the source's at column i, row
    // (source height - 1 - j).
    static std::shared_ptr<engine::Texture> RotateTexture(const engine::Texture& source);
};

} // namespace Marvolt
