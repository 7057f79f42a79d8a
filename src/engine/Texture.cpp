/*
 * Both sides are clamped to 1..8192, and a resize drops the old image for transparent black and
 * raises the version.
 */
#include "engine/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::string name, int width, int height) : name_(std::move(name)), width_(0), height_(0) {
    Resize(width, height);
}

void Texture::Resize(int width, int height) {
    width_ = std::clamp(width, 1, 8192);
    height_ = std::clamp(height, 1, 8192);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    ++version_;
}

} // namespace engine
