#pragma once
// The scene templates of the board: the piece ("GameObjects/Content"), the two connectors
// ("GameObjects/AdapterHorizontal", "GameObjects/AdapterVertical"), the building explosion,
// the dust puff and the level-10 glow. Each builder makes one whole object under the parent
// and then wakes it (unless the parent is inactive, as the pool's template holder is);
// Register makes them known to the object pool by the same names.

#include "board/AdapterType.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class BoardTemplates {
public:
    static constexpr const char* ContentName = "GameObjects/Content";
    static constexpr const char* AdapterHorizontalName = "GameObjects/AdapterHorizontal";
    static constexpr const char* AdapterVerticalName = "GameObjects/AdapterVertical";
    static constexpr const char* ExplosionName = "BuildExplosion";
    static constexpr const char* DustName = "Dust";
    static constexpr const char* Level10FXName = "Level10FX";

    // Sizes in the board's units (100 pixels of a picture make one unit).
    static constexpr float TileSize = 3.3f;
    // A building picture stands with its foot this far above the picture's bottom edge.
    static constexpr float BuildingFootHeight = 0.55f;
    static constexpr float BuildingPictureHeight = 3.3f;

    static engine::GameObject* Content(engine::Transform* parent);
    static engine::GameObject* Adapter(AdapterType type, engine::Transform* parent);
    static engine::GameObject* Explosion(engine::Transform* parent);
    static engine::GameObject* Dust(engine::Transform* parent);
    static engine::GameObject* Level10FX(engine::Transform* parent);

    // Registers every builder with the object pool (once per run; later calls do nothing).
    static void Register();
};
