#pragma once
// The CPU side of a blur pass: an RGBA picture (rows from the top, 4 bytes a pixel) is
// shrunk by box averaging, blurred with a five-tap Gaussian (1 4 6 4 1) across and then down
// once per round, and tinted. The window build draws the result back over the picture,
// scaled up with linear filtering.

#include "engine/ImageEffect.h"

#include <cstdint>
#include <vector>

namespace engine {

class ImageBlur {
public:
    // Room for a blur's steps, kept by a caller that blurs again and again so that a blur
    // of the same size allocates nothing.
    struct Buffers {
        std::vector<float> a, b;
        std::vector<uint32_t> sums;
        std::vector<int> columnEnd;
    };

    // The shrunk, blurred and tinted picture of pass.width × pass.height (each at least 1 and
    // at most the source's size); the source unchanged when the pass is not active.
    static std::vector<uint8_t> Apply(const std::vector<uint8_t>& rgba, int width, int height,
                                      const BlurPass& pass);
    // The same into `out`, an active pass only, with the caller's buffers.
    static void Apply(const uint8_t* rgba, int width, int height, const BlurPass& pass, Buffers& buffers,
                      std::vector<uint8_t>& out);
    // The size Apply gives for a pass on a picture of that size.
    static void ShrunkSize(int width, int height, const BlurPass& pass, int& outWidth, int& outHeight);
};

} // namespace engine
