#pragma once
// One drawn character of a label: the running style the parser saw at it (size, alignment,
// font style, colour source, font, inline picture, event names), and what layout adds: its
// glyph from the font service and its pen position.

#include "text/TextData.h"

#include <memory>
#include <string>
#include <vector>

namespace Marvolt {

enum class Alignment { Left = 0, Center = 1, Right = 2 };
enum class DrawOrder {
    LeftToRight = 0,
    AllAtOnce = 1,
    OneWordAtATime = 2,
    Random = 3,
    RightToLeft = 4,
    ReverseLTR = 5
};

class Text;

class TextInfo {
public:
    engine::CharacterInfo ch; // size 0: not fetched yet
    Vector3 pos;
    float readTime = -1, unreadTime = -1; // reserved
    float size = 16;
    Alignment alignment = Alignment::Left;
    std::vector<std::string> ev;  // one-shot event names
    std::vector<std::string> ev2; // repeating event names
    std::shared_ptr<ColorData> colorData;
    std::shared_ptr<GradientData> gradientData;
    std::shared_ptr<TextureData> textureData;
    std::shared_ptr<FontData> fontData;
    std::shared_ptr<QuadData> quadData;
    std::shared_ptr<MaterialData> materialData; // no tag sets it

    TextInfo() = default;
    explicit TextInfo(const Text& label);
    // A copy with another glyph and no picture: the characters that wrapping inserts.
    TextInfo(const TextInfo& other, const engine::CharacterInfo& glyph);
    TextInfo(const TextInfo&) = default;
    TextInfo& operator=(const TextInfo&) = default;

    engine::FontStyle style() const { return ch.style; }

    // Glyph corners in object units for pixel size p.
    Vector3 TopLeft(float p) const { return pos + Vector3(ch.minX * 1.0f, ch.maxY * 1.0f) * (size / p); }
    Vector3 TopRight(float p) const;
    Vector3 BottomRight(float p) const { return pos + Vector3(ch.maxX * 1.0f, ch.minY * 1.0f) * (size / p); }
    Vector3 BottomLeft(float p) const { return pos + Vector3(ch.minX * 1.0f, ch.minY * 1.0f) * (size / p); }
    // Pen advance along x for pixel size p (a tab is the label's business).
    Vector3 Advance(float extraSpacing, float p) const;
};

} // namespace Marvolt
