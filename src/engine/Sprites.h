#pragma once
// The sprite registry. A sprite with a picture under assets/Sprites/<name>.png is drawn from
// it (the name may hold folders: "Board/cell" is assets/Sprites/Board/cell.png); any other
// is drawn procedurally from its style (a rounded panel, a tile by colour, an icon as
// text), so every screen stays readable.
//
// A picture's sprite needs no definition: its size is the picture's, at 100 pixels per
// world unit, read from the file's header. A sidecar Sprites/<name>.json beside it may give
// "border" (left, bottom, right, top in pixels: the edges that keep their size when the
// sprite is drawn sliced) and "pivot" (x, y as shares of the size: the object's origin,
// 0.5 the centre). A definition keeps its own size; the picture and sidecar add the rest.

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace engine {

enum class SpriteShape { Panel, Tile, Circle, Icon, Solid };

// Pixels of a picture's edges that keep their size in sliced drawing.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SpriteInfo {
    std::string name;
    float width = 1.0f; // world units at scale 1
    float height = 1.0f;
    SpriteShape shape = SpriteShape::Panel;
    Color color{0.8f, 0.8f, 0.85f, 1};
    std::string label;          // drawn on icons and tiles
    float cornerRadius = 0.15f; // share of the smaller side
    std::string picture = {};   // the picture's file; empty: drawn from the style above
    int pixelWidth = 0;         // the picture's size
    int pixelHeight = 0;
    SpriteBorder border = {};
    Vector2 pivot = {0.5f, 0.5f};
};

class Sprites {
public:
    static constexpr float PixelsPerUnit = 100;

    static void Define(const SpriteInfo& info);
    // The sprite: its definition, else the one its picture makes, else a procedural panel
    // whose colour comes from the name. The reference holds until Version changes.
    static const SpriteInfo& Get(const std::string& name);
    // Defined, or with a picture.
    static bool IsDefined(const std::string& name);
    // Reads "Sprites/sprites.json" if present, and looks for pictures anew.
    static void LoadDefinitions();
    static void Reset();
    // Changes whenever a definition is made or the registry is reset.
    static uint32_t Version();
};

} // namespace engine
