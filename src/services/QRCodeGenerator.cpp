/*
 * Turns a text into a block of ARGB colours and copies that block into a texture. GenerateQr asks
 * Encode for a square of Size pixels and unpacks each colour into bytes. Encode returns a light
 * block of the requested size whenever no symbol can be drawn, so the copying needs no failure
 * path.
 */
#include "services/QRCodeGenerator.h"

#include "engine/Log.h"

#include <qrencode.h>

#include <algorithm>

namespace Services {

std::vector<uint32_t> QRCodeGenerator::Encode(const std::string& text, int width, int height) {
    std::vector<uint32_t> colours(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), Light);
    if (width <= 0 || height <= 0)
        return colours;
    // Version 0 lets libqrencode pick the smallest symbol that holds the text.
    QRcode* code = text.empty() ? nullptr : QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L);
    if (!code) {
        engine::Log::Error("No QR code can be made of a text of " + std::to_string(text.size()) + " bytes");
        return colours;
    }
    const int modules = code->width;
    const int total = modules + 2 * QuietZone;
    // Whole division keeps modules square and equal: 21 modules and 8 of quiet zone make 29, and
    // 256 / 29 gives 8 pixels each.
    const int pixelsPerModule = std::min(width, height) / total;
    if (pixelsPerModule == 0) {
        engine::Log::Error("A QR code of " + std::to_string(modules) + " modules does not fit " +
                           std::to_string(width) + " x " + std::to_string(height) + " pixels");
        QRcode_free(code);
        return colours;
    }
    // Centres the symbol without its quiet zone: 21 modules of 8 pixels span 168, leaving 44 on
    // the left, more than the 32 the quiet zone needs.
    const int left = (width - modules * pixelsPerModule) / 2;
    const int top = (height - modules * pixelsPerModule) / 2;
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            // Only the lowest bit tells dark from light; libqrencode keeps the module's role in
            // the others.
            if (!(code->data[my * modules + mx] & 1))
                continue;
            for (int y = 0; y < pixelsPerModule; ++y) {
                auto row = colours.begin() + static_cast<ptrdiff_t>(top + my * pixelsPerModule + y) * width;
                std::fill_n(row + left + mx * pixelsPerModule, pixelsPerModule, Dark);
            }
        }
    QRcode_free(code);
    return colours;
}

std::shared_ptr<engine::Texture> QRCodeGenerator::GenerateQr(const std::string& text) {
    auto picture = std::make_shared<engine::Texture>("QRCode", Size, Size);
    const std::vector<uint32_t> colours = Encode(text, Size, Size);
    auto& pixels = picture->pixels();
    for (size_t i = 0; i < colours.size(); ++i) {
        const uint32_t c = colours[i];
        // The colour holds alpha in its top byte, while the texture takes red, green, blue, alpha.
        pixels[i * 4 + 0] = static_cast<uint8_t>(c >> 16);
        pixels[i * 4 + 1] = static_cast<uint8_t>(c >> 8);
        pixels[i * 4 + 2] = static_cast<uint8_t>(c);
        pixels[i * 4 + 3] = static_cast<uint8_t>(c >> 24);
    }
    picture->MarkChanged();
    return picture;
}

} // namespace Services
