#pragma once
// The window build's camera blur: when a camera with an active image effect has drawn, what
// the renderer holds so far is read back, shrunk, blurred and tinted on the CPU
// (ImageBlur) and drawn back over the whole window, scaled up with linear filtering, before
// the cameras above draw. The result is kept with the key of what lay under it (the
// caller's digest of everything drawn up to the blurred camera and of the pass): while that
// key stays the same the kept picture, at the window's own size, is drawn again as one
// copy, and nothing under it is drawn, blurred or scaled again. A blur of the same size
// allocates nothing.

#include "engine/ImageBlur.h"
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

    // Blurs what is drawn so far with the pass and keeps it under the key; the renderer's
    // logical size (logicalW × logicalH) is kept. The kept copy is in the window's pixel
    // format.
    void Apply(SDL_Renderer* renderer, const BlurPass& pass, uint64_t key, int logicalW, int logicalH,
               Uint32 windowFormat);
    // Whether the kept picture is the blur of what the key stands for.
    bool Holds(uint64_t key) const { return full_ && kept_ && key_ == key; }
    // Draws the kept picture over the whole window (Holds must be true).
    void DrawKept(SDL_Renderer* renderer, int logicalW, int logicalH);
    // Forgets the kept picture (the window's pixels were drawn over another way).
    void Forget() { kept_ = false; }
    void Release();

private:
    SDL_Texture* texture_ = nullptr; // the shrunk blur
    int textureW_ = 0, textureH_ = 0;
    SDL_Texture* full_ = nullptr; // the blur as drawn over the window
    int fullW_ = 0, fullH_ = 0;
    uint64_t key_ = 0;
    bool kept_ = false;
    std::vector<uint8_t> picture_, blurred_;
    ImageBlur::Buffers buffers_;
};

} // namespace engine
