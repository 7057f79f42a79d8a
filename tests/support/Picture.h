#pragma once
// An RGBA picture read from or written to a PNG file, for tests that check what a window
// showed (its screenshot) or that give the game pictures to draw.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Picture {
    using Rgb = std::array<uint8_t, 3>;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // rows from the top, four bytes a pixel

    // A picture of one colour, opaque.
    static Picture Filled(int width, int height, Rgb colour);
    bool Read(const std::string& path);
    bool Write(const std::string& path) const;
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb colour);
};

} // namespace testing_support
