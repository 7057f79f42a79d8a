#pragma once
// Sharing a picture with a text. The desktop has no share sheet: the picture is written as
// "Share.png" in the data folder and copied into the player's pictures folder
// (services/Share), and the text and the chooser's title, which a copied file cannot carry,
// are logged. Nothing in the game shares this way yet.

#include <functional>
#include <string>

namespace engine {
class Texture;
}

namespace Services {

class NativeSharing {
public:
    // The data folder's "Share.png".
    static std::string pathToScreenshot();

    // Writes the picture to pathToScreenshot, then shares it with the text and no title.
    // Returns the shared copy's path, empty (with an error line) when nothing was shared.
    static std::string ShareScreenshotWithText(const std::string& text, const engine::Texture& texture);
    // Writes the picture as a PNG to pathToScreenshot, replacing the file, then runs complete
    // (not when it could not be written).
    static bool SaveTextureToFile(const engine::Texture& texture, const std::function<void()>& complete);
    // Shares the picture file with the text under the chooser's title.
    static std::string Share(const std::string& shareText, const std::string& imagePath,
                             const std::string& subject);
};

} // namespace Services
