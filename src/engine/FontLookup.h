#pragma once
// Finds the installed face files of a font family through fontconfig, so font assets name
// families and styles instead of the paths one Linux distribution puts them at.

#include <optional>
#include <string>

namespace engine {

struct InstalledFace {
    std::string file;
    int index = 0; // the face's number within the file
};

// The installed face of the family that comes nearest the style; nothing when no face of
// that family is installed (fontconfig's stand-ins of other families do not count). The
// face may lack the style (a regular face for bold italic): whether it is bold or italic
// is the face's own to say, not fontconfig's, which marks a face it would slant or
// embolden itself as having the style.
std::optional<InstalledFace> FindInstalledFace(const std::string& family, bool bold, bool italic);

} // namespace engine
