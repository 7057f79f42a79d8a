#pragma once
// Sharing a picture. The desktop has no share sheet: the PNG is copied into the player's
// pictures folder (made when missing) under a name of the game's own ("Brickmoor 1.png",
// "Brickmoor 2.png" ... the first one free), so nothing from the caller decides where it
// lands, and nothing is run through a shell.

#include <string>

namespace engine {
class Texture;
}

namespace Services {

class Share {
public:
    // The name a shared picture gets for a number (1 and up).
    static std::string PictureName(int number);
    // Copies the PNG file at filePath into the pictures folder; returns the copy's path, or
    // empty (with an error line) when the file is no PNG or the folder cannot take it.
    static std::string SharePicture(const std::string& filePath);
    // Writes the picture as a PNG to filePath and shares that file; the mentor says where the
    // copy was saved, or (after an error line) that it could not be shared. Returns the copy's
    // path, empty when nothing was shared.
    static std::string ShareAndTell(const engine::Texture& picture, const std::string& filePath);
};

} // namespace Services
