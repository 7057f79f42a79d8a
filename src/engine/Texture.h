#pragma once
// A CPU-side RGBA image that the back end uploads when its version changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture(std::string name, int width, int height);
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels row by row from the top, 4 bytes each (r, g, b, a).
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void Resize(int width, int height);
    // Call after changing pixels.
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    FilterMode filterMode = FilterMode::Bilinear;

private:
    std::string name_;
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

} // namespace engine
