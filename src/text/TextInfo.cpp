/*
 * Builds the style record of a character and converts glyph pixels, or a picture's relative size,
 * into label units.
 */
#include "text/TextInfo.h"

#include "text/Text.h"

namespace Marvolt {

TextInfo::TextInfo(const Text& label) : size(label.size), alignment(label.alignment) {
    ch.style = label.style;
}

TextInfo::TextInfo(const TextInfo& other, const engine::CharacterInfo& glyph) : TextInfo(other) {
    ch = glyph;
    quadData = nullptr;
}

// Line widths are read from here, so pictures count too. A glyph with maxX 32 at p 64 and size 16
// ends 8 units right of pos.
Vector3 TextInfo::TopRight(float p) const {
    if (quadData)
        return pos + quadData->TopRightVert() * size;
    return pos + Vector3(ch.maxX * 1.0f, ch.maxY * 1.0f) * (size / p);
}

Vector3 TextInfo::Advance(float extraSpacing, float p) const {
    if (quadData)
        return {(quadData->size.x + quadData->advance + size * extraSpacing) * size, 0, 0};
    return {(ch.advance + size * extraSpacing) * size / p, 0, 0};
}

} // namespace Marvolt
