/*
 * Takes the picture drawn so far from the renderer to the CPU, blurs it there and puts it back
 * over the window, then reads the result into a window-sized texture. A caller asks Holds with its
 * key first: on a match DrawKept repeats that texture, otherwise Apply does the full work. Both
 * switch the logical size off and restore it before returning.
 */
#include "engine/sdl/SdlBlur.h"

#include "engine/Log.h"

#include <string>

namespace engine {

// Needs the renderer alive, since SDL frees a renderer's textures along with it. Cleared pointers
// make a second call harmless, as when the destructor follows.
void SdlBlur::Release() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureW_ = textureH_ = 0;
    if (full_)
        SDL_DestroyTexture(full_);
    full_ = nullptr;
    fullW_ = fullH_ = 0;
    kept_ = false;
}

void SdlBlur::Apply(SDL_Renderer* renderer, const BlurPass& pass, uint64_t key, int logicalW, int logicalH,
                    Uint32 windowFormat) {
    // Dropped first, so that each early return below leaves Holds false.
    kept_ = false;
    int outW = 0, outH = 0;
    if (!renderer || !pass.active || SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || outW <= 0 ||
        outH <= 0)
        return;
    // The whole window at its own pixels, the letterbox included.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    // Four bytes per pixel, without row padding: 1080 × 1920 needs 8,294,400 bytes. The cast keeps
    // the product out of int.
    picture_.resize(static_cast<size_t>(outW) * outH * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, picture_.data(), outW * 4) != 0) {
        Log::Warning(std::string("The picture to blur could not be read: ") + SDL_GetError());
        SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
        return;
    }
    ImageBlur::Apply(picture_.data(), outW, outH, pass, buffers_, blurred_);
    int w = 0, h = 0;
    ImageBlur::ShrunkSize(outW, outH, pass, w, h);
    if (!texture_ || textureW_ != w || textureH_ != h) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) {
            Log::Warning(std::string("No texture for the blur: ") + SDL_GetError());
            SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
            return;
        }
        textureW_ = w;
        textureH_ = h;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(texture_, nullptr, blurred_.data(), w * 4);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    // Kept as drawn, so that the frames after this one copy it without scaling it again.
    if (!full_ || fullW_ != outW || fullH_ != outH) {
        if (full_)
            SDL_DestroyTexture(full_);
        // If this fails, the blur still shows in this frame, but nothing is kept and the next one
        // must be blurred anew.
        full_ = SDL_CreateTexture(renderer, windowFormat, SDL_TEXTUREACCESS_STREAMING, outW, outH);
        fullW_ = full_ ? outW : 0;
        fullH_ = full_ ? outH : 0;
        if (full_)
            SDL_SetTextureBlendMode(full_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (full_ && SDL_LockTexture(full_, nullptr, &pixels, &pitch) == 0) {
        // Read straight into the locked memory with SDL's pitch, as its rows may be wider than the
        // picture.
        kept_ = SDL_RenderReadPixels(renderer, nullptr, windowFormat, pixels, pitch) == 0;
        SDL_UnlockTexture(full_);
        key_ = key;
    }
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
}

void SdlBlur::DrawKept(SDL_Renderer* renderer, int logicalW, int logicalH) {
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    // The copy at the window's own pixels: a plain copy, not the shrunk blur scaled again.
    SDL_RenderCopy(renderer, full_, nullptr, nullptr);
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
}

} // namespace engine
