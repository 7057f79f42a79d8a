/*
 * Shrinks an RGBA picture by box averaging, blurs the small copy and tints it on the way back to
 * bytes. The vector overload checks its input, then hands over to the pointer overload, which does
 * the work with float pixels in two buffers of the shrunk size. Those buffers swap roles within
 * each round, and the result ends in the first.
 */
#include "engine/ImageBlur.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One five-tap pass along rows (across) or columns; edges repeat their last pixel.
void Pass(const std::vector<float>& in, std::vector<float>& out, int w, int h, bool across) {
    // The weights add up to 1, so a flat area keeps its value however many rounds run.
    static constexpr float Kernel[5] = {1 / 16.0f, 4 / 16.0f, 6 / 16.0f, 4 / 16.0f, 1 / 16.0f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha is averaged like the colours, which are not weighted by it.
            float sum[4] = {0, 0, 0, 0};
            for (int k = -2; k <= 2; ++k) {
                const int sx = across ? std::clamp(x + k, 0, w - 1) : x;
                const int sy = across ? y : std::clamp(y + k, 0, h - 1);
                const float* px = &in[(static_cast<size_t>(sy) * w + sx) * 4];
                const float weight = Kernel[k + 2];
                sum[0] += weight * px[0];
                sum[1] += weight * px[1];
                sum[2] += weight * px[2];
                sum[3] += weight * px[3];
            }
            float* to = &out[(static_cast<size_t>(y) * w + x) * 4];
            to[0] = sum[0];
            to[1] = sum[1];
            to[2] = sum[2];
            to[3] = sum[3];
        }
}

} // namespace

void ImageBlur::ShrunkSize(int width, int height, const BlurPass& pass, int& outWidth, int& outHeight) {
    outWidth = std::clamp(pass.width, 1, std::max(1, width));
    outHeight = std::clamp(pass.height, 1, std::max(1, height));
}

std::vector<uint8_t> ImageBlur::Apply(const std::vector<uint8_t>& rgba, int width, int height,
                                      const BlurPass& pass) {
    // The pointer overload makes none of these checks, so its direct callers must pass positive
    // sizes and at least width * height * 4 bytes.
    if (!pass.active || width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return rgba;
    Buffers buffers;
    std::vector<uint8_t> out;
    Apply(rgba.data(), width, height, pass, buffers, out);
    return out;
}

void ImageBlur::Apply(const uint8_t* rgba, int width, int height, const BlurPass& pass, Buffers& buffers,
                      std::vector<uint8_t>& out) {
    int w = 0, h = 0;
    ShrunkSize(width, height, pass, w, h);
    // Box average of the source pixels that fall in each shrunk pixel: each source row is
    // added once into the sums of its shrunk row.
    std::vector<int>& columnEnd = buffers.columnEnd;
    columnEnd.resize(static_cast<size_t>(w));
    // Each entry is the exclusive end of a shrunk pixel's source columns. Width 10 shrunk to 4
    // gives 2, 5, 7, 10: boxes of 2, 3, 2 and 3 columns that meet without gaps or overlap.
    for (int x = 0; x < w; ++x)
        columnEnd[static_cast<size_t>(x)] = std::max(x * width / w + 1, (x + 1) * width / w);
    std::vector<float>&a = buffers.a, &b = buffers.b;
    a.resize(static_cast<size_t>(w) * h * 4);
    b.resize(a.size());
    std::vector<uint32_t>& sums = buffers.sums;
    sums.resize(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        const int y0 = y * height / h, y1 = std::max(y0 + 1, (y + 1) * height / h);
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = y0; sy < y1; ++sy) {
            const uint8_t* px = &rgba[static_cast<size_t>(sy) * width * 4];
            int sx = 0;
            for (int x = 0; x < w; ++x) {
                uint32_t* sum = &sums[static_cast<size_t>(x) * 4];
                for (const int end = columnEnd[static_cast<size_t>(x)]; sx < end; ++sx, px += 4) {
                    sum[0] += px[0];
                    sum[1] += px[1];
                    sum[2] += px[2];
                    sum[3] += px[3];
                }
            }
        }
        int x0 = 0;
        for (int x = 0; x < w; ++x) {
            const int x1 = columnEnd[static_cast<size_t>(x)];
            // Boxes can differ in size by a row or column, so the divisor is worked out for each
            // shrunk pixel.
            const float n = static_cast<float>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                a[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<float>(sums[static_cast<size_t>(x) * 4 + c]) / n;
            x0 = x1;
        }
    }
    // The passes need separate input and output, as each pixel reads neighbours that must still be
    // unblurred in that direction. Going to b and back leaves the result in a, even with zero
    // rounds.
    for (int round = 0; round < pass.rounds; ++round) {
        Pass(a, b, w, h, true);
        Pass(b, a, w, h, false);
    }
    // The fourth factor is 1, so the tint's own alpha has no effect.
    const float tint[4] = {pass.tint.r, pass.tint.g, pass.tint.b, 1};
    out.resize(a.size());
    // Adding 0.5 before the cast rounds to nearest (127.6 becomes 128); the clamp keeps bright
    // tints from overflowing the byte.
    for (size_t i = 0; i < a.size(); ++i)
        out[i] = static_cast<uint8_t>(std::clamp(a[i] * tint[i % 4] + 0.5f, 0.0f, 255.0f));
}

} // namespace engine
