#pragma once
// QR Code pictures of a text, made by libqrencode: the symbol with its quiet zone of four
// modules, each module a whole number of pixels, centred on white. A text the encoder
// cannot take (too long, or empty) gives an all-white picture and an error line.

#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Services {

class QRCodeGenerator {
public:
    static constexpr int Size = 256;
    static constexpr int QuietZone = 4;
    static constexpr uint32_t Dark = 0xFF000000;  // ARGB
    static constexpr uint32_t Light = 0xFFFFFFFF; // ARGB

    // A new Size x Size picture of the text's symbol.
    static std::shared_ptr<engine::Texture> GenerateQr(const std::string& text);
    // The symbol as width x height colours (ARGB), row by row from the top.
    static std::vector<uint32_t> Encode(const std::string& text, int width, int height);
};

} // namespace Services
