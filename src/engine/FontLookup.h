#pragma once
// Finds the installed face files of a font family through fontconfig, so font assets name
// families and styles instead of the paths one Linux distribution puts them at.

#include <optional>
#include <string>

namespace engine {

struct InstalledFace {
    std::string file;
    int index = 0;       // the face's number within the file
    bool bold = false;   // the face's own weight is bold
    bool italic = false; // the face's own slant is italic or oblique
};

// The installed face of the family that comes nearest the style; nothing when no face of
// that family is installed (fontconfig's stand-ins of other families do not count).
std::optional<InstalledFace> FindInstalledFace(const std::string& family, bool bold, bool italic);

} // namespace engine
