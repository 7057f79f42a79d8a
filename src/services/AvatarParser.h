#pragma once
// Avatar pictures: the scaling the profile photos use. (Collecting avatars from the web into
// the game's pictures is not done by the game.)

#include "engine/Texture.h"

#include <memory>

namespace Services {

class AvatarParser {
public:
    // A new newWidth x newHeight picture with the whole source scaled into it, each pixel
    // taken from the nearest source pixel (point filtering); a picture of no size gives a
    // transparent one.
    static std::shared_ptr<engine::Texture> Resize(const engine::Texture& source, int newWidth,
                                                   int newHeight);
};

} // namespace Services
