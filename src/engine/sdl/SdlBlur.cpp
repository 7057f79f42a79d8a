#include "engine/sdl/SdlBlur.h"

#include "engine/ImageBlur.h"
#include "engine/Log.h"

#include <string>

namespace engine {

void SdlBlur::Release() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureW_ = textureH_ = 0;
}

void SdlBlur::Apply(SDL_Renderer* renderer, const ImageEffect& effect, int logicalW, int logicalH) {
    int outW = 0, outH = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0)
        return;
    const BlurPass pass = effect.PassFor(outW, outH);
    if (!pass.active)
        return;
    // The whole window at its own pixels, the letterbox included.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    picture_.resize(static_cast<size_t>(outW) * outH * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, picture_.data(), outW * 4) != 0) {
        Log::Warning(std::string("The picture to blur could not be read: ") + SDL_GetError());
        SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
        return;
    }
    std::vector<uint8_t> blurred = ImageBlur::Apply(picture_, outW, outH, pass);
    int w = 0, h = 0;
    ImageBlur::ShrunkSize(outW, outH, pass, w, h);
    if (!texture_ || textureW_ != w || textureH_ != h) {
        Release();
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
    SDL_UpdateTexture(texture_, nullptr, blurred.data(), w * 4);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
}

} // namespace engine
