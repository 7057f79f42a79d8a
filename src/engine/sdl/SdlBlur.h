#pragma once
// The window build's camera blur: when a camera with an active image effect has drawn, what
// the renderer holds so far is read back, shrunk, blurred and tinted on the CPU
// (ImageBlur) and drawn back over the whole window, scaled up with linear filtering, before
// the cameras above draw.

#include "engine/ImageEffect.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class SdlBlur {
public:
    SdlBlur() = default;
    SdlBlur(const SdlBlur&) = delete;
    SdlBlur& operator=(const SdlBlur&) = delete;
    ~SdlBlur() { Release(); }

    // Blurs what is drawn so far as the effect asks; the renderer's logical size (logicalW ×
    // logicalH) is kept.
    void Apply(SDL_Renderer* renderer, const ImageEffect& effect, int logicalW, int logicalH);
    void Release();

private:
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    std::vector<uint8_t> picture_;
};

} // namespace engine
