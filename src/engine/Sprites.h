#pragma once
// The sprite registry. The game ships no art: a sprite with a picture under
// assets/Sprites/<name>.png is drawn from it, any other is drawn procedurally from its
// style (a rounded panel, a tile by colour, an icon as text), so every screen stays readable.

#include "engine/Math.h"

#include <string>

namespace engine {

enum class SpriteShape { Panel, Tile, Circle, Icon, Solid };

struct SpriteInfo {
    std::string name;
    float width = 1.0f; // world units at scale 1
    float height = 1.0f;
    SpriteShape shape = SpriteShape::Panel;
    Color color{0.8f, 0.8f, 0.85f, 1};
    std::string label;          // drawn on icons and tiles
    float cornerRadius = 0.15f; // share of the smaller side
};

class Sprites {
public:
    static void Define(const SpriteInfo& info);
    // The registered sprite, or a procedural panel whose colour comes from the name.
    static SpriteInfo Get(const std::string& name);
    static bool IsDefined(const std::string& name);
    // Reads "Sprites/sprites.json" if present.
    static void LoadDefinitions();
    static void Reset();
};

} // namespace engine
