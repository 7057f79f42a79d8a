#pragma once
// Pictures of what one camera sees, for the pictures the player shares: the camera drawn on
// its own into a picture of the screen's size and a rectangle of it copied into a texture,
// a bilinear rescale, and a texture written as an RGB PNG. Only a window build draws; a
// headless run has nothing drawn and fills the rectangle with the camera's background colour
// (and says so in an info line), so the sizes are the same in every build. Also the reading of
// a PNG picture handed over as bytes (a downloaded one).

#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Camera;

class Capture {
public:
    // Draws what the camera sees (only its own draw list, over its background colour) into a
    // picture of the whole screen, and copies the pixel rectangle at (x, y) of that size,
    // counted from the bottom left of the screen, into the texture at (toX, toY) from its
    // bottom left. What falls outside the screen or the texture is left as it was. True when
    // the picture was drawn; false headless (background colour only) or when drawing failed.
    static bool ReadCamera(const Camera& camera, int x, int y, int width, int height, Texture& into,
                           int toX = 0, int toY = 0);
    // The texture resampled to a new size with bilinear filtering.
    static std::shared_ptr<Texture> ScaleBilinear(const Texture& source, int width, int height);
    // Writes the texture as an 8-bit RGB PNG (alpha dropped), replacing any file there. False,
    // with an error line, when it cannot be written.
    static bool WritePng(const Texture& picture, const std::string& path);
    // The PNG picture in bytes as an RGBA texture; null, with why in error, for bytes that are
    // no PNG or one wider or taller than maxSide pixels (its pixels are then never unpacked).
    static std::shared_ptr<Texture> ReadPng(std::span<const uint8_t> bytes, int maxSide, std::string& error);
};

} // namespace engine
